// Beside the caption field: the caption as the game's side panel will show
// it, drawn with the game's own caption glyphs over the panel's picture, and
// a note when the panel cuts the caption short.
#pragma once
#include <QWidget>

#include <string>

class Pictures;
class QLabel;
struct CaptionFont;

class CaptionPreview : public QWidget {
    Q_OBJECT
public:
    CaptionPreview(const Pictures& pictures, QWidget* parent);
    ~CaptionPreview() override;

    // Shows `caption`, the level's caption bytes as the file holds them.
    void setCaption(const std::string& caption);

    // The panel's caption rows as shown, at the panel's own pixel size.
    const QImage& panelRows() const { return rows; }

private:
    const Pictures& pictures;
    CaptionFont* font; // the game font, open while the preview lives; null without one
    std::string caption; // the one shown; every change of the level calls setCaption
    QImage rows;
    QLabel* picture;
    QLabel* note;
};
