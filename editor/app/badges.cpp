#include "badges.h"

#include "blockPrize.h"
#include "catalogue.h"
#include "pictures.h"

#include <QPainter>

namespace {

// The picture the game shows for each prize: the coin that pops out of the
// block (effects) and the items that jump out of it (items).
int prizeSlot(TilePrize prize)
{
    switch (prize) {
    case PRIZE_COIN:
        return SLOT_COIN_A;
    case PRIZE_GROW:
        return SLOT_POP_A;
    case PRIZE_SHOT:
        return SLOT_POP_B;
    case PRIZE_NONE:
        break;
    }
    return -1;
}

// The plate covers a little over a quarter of the block, so the block's own
// look stays recognisable beside it.
constexpr double PLATE_SHARE = 0.56;

} // namespace

void paintBadge(QPainter* painter, const Pictures& pictures, char tileCharacter, const QRect& cell)
{
    const int slot = prizeSlot(blockPrize(tileCharacter));
    if (slot < 0)
        return;
    const double side = cell.width() * PLATE_SHARE;
    const QRectF plate(cell.left() + cell.width() - side, cell.top(), side, side);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // A dark plate with a white rim stands out on the light blocks and the
    // brown bricks alike.
    painter->setPen(QPen(Qt::white, side / 12));
    painter->setBrush(QColor(0x20, 0x20, 0x38));
    painter->drawEllipse(plate.adjusted(side / 24, side / 24, -side / 24, -side / 24));
    const QImage& picture = pictures.slot(slot);
    if (!picture.isNull()) {
        // The picture fills the plate's inner square, its shape kept.
        const QRectF inner = plate.adjusted(side * 0.16, side * 0.16, -side * 0.16, -side * 0.16);
        QSizeF size = QSizeF(picture.size()).scaled(inner.size(), Qt::KeepAspectRatio);
        painter->drawImage(QRectF(inner.center() - QPointF(size.width() / 2, size.height() / 2), size), picture);
    }
    painter->restore();
}
