/*
 * Draws a caption into a small copy of the side panel's rows and shows it enlarged, with a note
 * when there is no font or the caption is cut. The constructor builds the labels and then draws
 * once; after that, setCaption with other bytes draws everything anew. The unscaled image is kept
 * for panelRows, and only the label gets the enlarged one.
 */
#include "captionPreview.h"

#include "captionPicture.h"
#include "catalogue.h"
#include "levelDocument.h"
#include "pictures.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Rows of the panel shown above and below the caption's text cell, and the
// preview's magnification (whole pixels, so every pixel stays as it is).
constexpr int MARGIN_ROWS = 2;
constexpr int MAGNIFICATION = 2;
constexpr int PANEL_WIDTH = SCREEN_WIDTH - SIDE_PANEL_X; // the panel runs to the screen's right edge

} // namespace

CaptionPreview::CaptionPreview(const Pictures& pictures, QWidget* parent)
    : QWidget(parent), pictures(pictures), font(OpenCaptionFont())
{
    setObjectName(QStringLiteral("captionPreview"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->addWidget(new QLabel(QCoreApplication::translate("CaptionPreview", "面板上：")));
    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("captionPreviewPicture"));
    layout->addWidget(picture);
    note = new QLabel(this);
    note->setObjectName(QStringLiteral("captionPreviewNote"));
    layout->addWidget(note);
    setCaption(std::string());
}

CaptionPreview::~CaptionPreview()
{
    CloseCaptionFont(font);
}

void CaptionPreview::setCaption(const std::string& newCaption)
{
    // The null test lets the constructor's call through: the caption is already equal (empty)
    // then, but nothing has been drawn.
    if (newCaption == caption && !rows.isNull())
        return;
    caption = newCaption;
    CaptionPicture drawn;
    const bool hasFont = DrawCaptionPicture(font, caption, &drawn) == 0;

    // The panel's picture around the caption's cell, the glyphs' white on it.
    const QImage& panel = pictures.slot(SLOT_PANEL);
    // In the panel picture's coordinates. The cell's row 0 lies MARGIN_ROWS down in the copy,
    // hence that offset where the ink is set.
    const QRect around(0, CAPTION_TOP - MARGIN_ROWS, PANEL_WIDTH, CAPTION_CELL_HEIGHT + 2 * MARGIN_ROWS);
    if (panel.isNull()) {
        rows = QImage(around.size(), QImage::Format_RGB32);
        rows.fill(QColor(0x30, 0x30, 0x30));
    } else {
        // In RGB32 setPixel takes a colour; in an indexed picture it would take a palette index.
        rows = panel.copy(around).convertToFormat(QImage::Format_RGB32);
    }
    for (int y = 0; y < CAPTION_CELL_HEIGHT; ++y)
        for (int x = 0; x < CAPTION_CELL_WIDTH; ++x)
            if (drawn.ink[y * CAPTION_CELL_WIDTH + x])
                rows.setPixel(SIDE_PANEL_CAPTION_LEFT + x, MARGIN_ROWS + y, qRgb(255, 255, 255));
    picture->setPixmap(QPixmap::fromImage(rows.scaled(rows.size() * MAGNIFICATION)));

    const QString whole = QString::fromStdString(captionAsUtf8(caption));
    const QString shown = QString::fromStdString(drawn.shown);
    // A caption of 10 characters of which 7 are drawn gives the note with 7. Equal lengths clear
    // the label, so an earlier note does not linger.
    if (!hasFont)
        note->setText(QCoreApplication::translate("CaptionPreview", "没有游戏字体，不显示"));
    else if (shown.size() < whole.size())
        note->setText(QCoreApplication::translate("CaptionPreview", "只显示前 %1 字").arg(shown.size()));
    else
        note->clear();
    picture->setToolTip(shown.isEmpty() ? QCoreApplication::translate("CaptionPreview", "面板上不显示标题") : QCoreApplication::translate("CaptionPreview", "面板上显示“%1”").arg(shown));
}
