// The editor's real window under the X display, driven with mouse and
// keyboard events: a level is built by painting, placing, moving, undoing,
// copying and typing, saved through the save dialog, compared with the file
// it must give, played to its goal by the game's own actor code, and started
// in the real game. Also: the help page on first start, the question on
// closing unsaved work, files that cannot be opened, and exporting a level
// with its picture.
#include "captionPicture.h"
#include "captionPreview.h"
#include "catalogue.h"
#include "editorWindow.h"
#include "levelChooser.h"
#include "mapView.h"
#include "pictures.h"
#include "qtTranslations.h"
#include "replayScript.h"
#include "searchPanel.h"
#include "userFolders.h"


#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QStatusBar>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QLabel>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Handlers still waiting for a dialog; each test function ends them.
QList<QTimer*> waiting;

// Runs `handle` on the next modal dialog as soon as it is shown.
void whenModal(std::function<void(QWidget*)> handle)
{
    auto* timer = new QTimer;
    waiting.append(timer);
    QObject::connect(timer, &QTimer::timeout, [timer, handle] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        waiting.removeAll(timer);
        timer->deleteLater();
        handle(modal);
    });
    timer->start(50);
}

// Presses the message box button with the given role.
void pressButton(QWidget* modal, QMessageBox::StandardButton which)
{
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box && box->button(which));
    QTest::mouseClick(box->button(which), Qt::LeftButton);
}

// Pixels of the map in (about) this colour: the search's path and marks.
int pixelsLike(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < 30;
        }
    return count;
}

// The mean colour of a picture's opaque, coloured pixels: outlines, a
// badge's dark plate and its white rim left out.
QColor meanColour(const QImage& picture)
{
    long sum[3] = {0, 0, 0};
    long count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            const int r = qRed(p), g = qGreen(p), b = qBlue(p);
            if (qAlpha(p) < 255 || r + g + b < 200 || std::min({r, g, b}) > 200)
                continue;
            sum[0] += r;
            sum[1] += g;
            sum[2] += b;
            ++count;
        }
    return count ? QColor(sum[0] / count, sum[1] / count, sum[2] / count) : QColor();
}

// Chinese text as an input method hands it to a field once it is chosen.
void commitText(QWidget* field, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(field, &event);
}

// Keeps a picture of a dialog under the build folder, to be looked at.
void keepPicture(QWidget* dialog, const QString& name)
{
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    dialog->grab().save(QStringLiteral(SCREENSHOT_DIR "/%1.png").arg(name));
}

// The text of a message box, with its object name; the box is answered
// with `answer` and its picture kept.
struct Seen {
    QString name;
    QString text;
};
void answerBox(Seen* seen, QMessageBox::StandardButton answer, const QString& picture = QString())
{
    whenModal([=](QWidget* modal) {
        seen->name = modal->objectName();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            seen->text = box->text();
        if (!picture.isEmpty())
            keepPicture(modal, picture);
        pressButton(modal, answer);
    });
}

void writeBytes(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(write(fd, bytes.constData(), bytes.size()), bytes.size());
    close(fd);
}

// By the path's bytes: a name need not be UTF-8.
QByteArray readPath(const QByteArray& path)
{
    QByteArray bytes;
    const int fd = open(path.constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return bytes;
    char chunk[4096];
    ssize_t got;
    while ((got = read(fd, chunk, sizeof chunk)) > 0)
        bytes.append(chunk, got);
    close(fd);
    return bytes;
}

// A level file: the new level's grid with `caption` and `objects` walkers,
// behind a pit in columns 4 and 5 that keeps them from the player's start.
QByteArray levelFile(const QByteArray& caption, int objects)
{
    QByteArray text;
    for (int r = 0; r < LEVEL_ROWS; ++r) {
        QByteArray row(LEVEL_COLUMNS, r >= GROUND_ROW ? '4' : '0');
        row[4] = row[5] = '0';
        text += row;
    }
    text += caption + "#" + QByteArray::number(objects) + "*";
    for (int i = 0; i < objects; ++i)
        text += "0," + QByteArray::number(200 + 40 * i) + ",384,%";
    return text + "\n";
}

QString windowsOfClass(const QString& name)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--classname"),
                                             QStringLiteral("^%1$").arg(name)});
    search.waitForFinished(5000);
    return QString::fromLatin1(search.readAllStandardOutput()).trimmed();
}

} // namespace

class EditorWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    std::unique_ptr<EditorWindow> window;
    MapView* map = nullptr;
    qint64 gamePid = 0; // a game started by test play, ended after each test

    // The window as main() makes it; greet() runs once it is shown.
    void openWindow()
    {
        // The real pointer waits in the screen's corner, away from the window.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCursor::setPos(screen.bottomRight());
        window = std::make_unique<EditorWindow>(QStringLiteral(BRINKO_DIST_DIR "/"));
        window->resize(900, 600);
        window->move(0, 0);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        activate();
        map = window->findChild<MapView*>(QStringLiteral("mapView"));
        QVERIFY(map);
    }

    // Shortcuts act in the active window, as they do for a user. Without a
    // window manager nothing activates a window again after a dialog closed.
    void activate()
    {
        for (int attempt = 0; attempt < 3 && !window->isActiveWindow(); ++attempt) {
            window->raise();
            window->activateWindow();
            QTest::qWaitForWindowActive(window.get(), 2000);
        }
        QVERIFY(window->isActiveWindow());
    }

    // The middle of a cell of the map at 1x.
    static QPoint cell(int column, int row) { return QPoint(column * 32 + 16, row * 32 + 16); }

    void drag(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint from, QPoint to)
    {
        QTest::mousePress(map, button, modifiers, from);
        const int steps = 8;
        for (int i = 1; i <= steps; ++i)
            QTest::mouseMove(map, from + (to - from) * i / steps);
        QTest::mouseRelease(map, button, modifiers, to);
    }

    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        activate();
        QTest::keyClick(window.get(), static_cast<Qt::Key>(k), modifiers);
    }

private slots:
    void cleanup()
    {
        qDeleteAll(waiting);
        waiting.clear();
        window.reset();
        if (gamePid > 0)
            QProcess::execute(QStringLiteral("kill"), {QString::number(gamePid)});
        gamePid = 0;
    }

    void initTestCase()
    {
        QVERIFY(home.isValid());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
        QCoreApplication::setOrganizationName(QStringLiteral("Brinko"));
        QCoreApplication::setApplicationName(QStringLiteral("editor"));
        QVERIFY(installQtChineseTranslations(QCoreApplication::instance())); // as main() does
    }

    void helpPageOnlyOnTheFirstStart()
    {
        openWindow();
        bool shown = false;
        whenModal([&](QWidget* modal) {
            shown = modal->objectName() == QStringLiteral("helpPage");
            QTest::keyClick(modal, Qt::Key_Return);
        });
        window->greet();
        QVERIFY(shown);

        shown = false;
        whenModal([&](QWidget* modal) {
            shown = true;
            modal->close();
        });
        window->greet();
        QTest::qWait(300);
        QVERIFY(!shown);
    }

    void buildSaveAndPlayALevel()
    {
        openWindow();
        key(Qt::Key_1, Qt::ControlModifier); // 1x: map pixels are level pixels

        key(Qt::Key_2); // bricks, dragged along row 9
        drag(Qt::LeftButton, Qt::NoModifier, cell(10, 9), cell(14, 9));
        key(Qt::Key_1); // one coin block
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cell(12, 5));
        key(Qt::Key_Q); // a small pipe standing on the ground
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cell(40, 12));
        key(Qt::Key_3); // steps: a filled rectangle
        drag(Qt::LeftButton, Qt::ShiftModifier, cell(60, 11), cell(62, 12));
        // A pit three columns wide, erased as a rectangle with the right button.
        drag(Qt::RightButton, Qt::ShiftModifier, cell(80, 13), cell(82, 14));

        QCOMPARE(window->document().tiles[9][10], '2');
        QCOMPARE(window->document().tiles[9][14], '2');
        QCOMPARE(window->document().tiles[5][12], '1');
        QCOMPARE(window->document().tiles[11][40], 'a');
        QCOMPARE(window->document().tiles[12][62], '3');
        QCOMPARE(window->document().tiles[14][81], '0');
        key(Qt::Key_Z); // a walker on the ground
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cell(100, 12));
        QCOMPARE(window->document().objects.size(), size_t(1));
        QCOMPARE(window->document().objects[0].x, 3200);
        QCOMPARE(window->document().objects[0].y, 384);

        // A block in the way, taken back, put again, taken back.
        const LevelDocument beforeMistake = window->document();
        key(Qt::Key_5);
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cell(20, 12));
        QCOMPARE(window->document().tiles[12][20], '5');
        key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(window->document() == beforeMistake);
        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(window->document().tiles[12][20], '5');
        key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(window->document() == beforeMistake);

        // The walker dragged three cells right, then its x typed in its fields.
        drag(Qt::LeftButton, Qt::NoModifier, QPoint(3210, 400), QPoint(3306, 400));
        QCOMPARE(window->document().objects[0].x, 3296);
        whenModal([](QWidget* dialog) {
            auto* x = dialog->findChild<QSpinBox*>(QStringLiteral("x"));
            QVERIFY(x);
            QCOMPARE(x->maximum(), 5791);
            x->setFocus();
            x->selectAll();
            QTest::keyClicks(x, QStringLiteral("3330"));
            QTest::keyClick(x, Qt::Key_Return);
        });
        QTest::mouseClick(map, Qt::RightButton, Qt::NoModifier, QPoint(3310, 400));
        QCOMPARE(window->document().objects[0].x, 3330);

        // The bricks copied with their row and pasted where the pointer is.
        drag(Qt::LeftButton, Qt::ControlModifier, cell(10, 9), cell(14, 9));
        key(Qt::Key_C, Qt::ControlModifier);
        // The overview strip brings column 120 into view; the pointer goes there.
        auto* overview = window->findChild<QWidget*>(QStringLiteral("overviewStrip"));
        QVERIFY(overview);
        QTest::mouseClick(overview, Qt::LeftButton, Qt::NoModifier, QPoint(120 * 32 / 8, 30));
        QTest::mouseMove(map, cell(120, 9));
        QTRY_COMPARE(map->hoveredCell().column, 120);
        key(Qt::Key_V, Qt::ControlModifier);

        // The caption, typed with marks the format cannot hold.
        auto* caption = window->findChild<QLineEdit*>(QStringLiteral("captionField"));
        QVERIFY(caption);
        QTest::mouseClick(caption, Qt::LeftButton);
        QTest::keyClicks(caption, QStringLiteral("Edi#ted*"));
        QTest::keyClick(caption, Qt::Key_Return);
        QCOMPARE(caption->text(), QStringLiteral("Edited"));
        QVERIFY(window->isWindowModified());

        // Saved through the save dialog, typed like a user types a name.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("built.peboMap"));
        whenModal([path](QWidget* dialog) {
            QTest::keyClicks(dialog->focusWidget(), path);
            // The first Return may only close the name completer's list.
            for (int i = 0; i < 5 && dialog->isVisible(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTest::qWait(100);
            }
        });
        key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!window->isWindowModified());
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("built.peboMap")));
        QCOMPARE(readBytes(path), readBytes(QStringLiteral(EXPECTED_DIR "/builtLevel.peboMap")));

        // The game's own actors play the saved level to its goal.
        std::vector<PlayControls> script;
        QCOMPARE(parseReplay(readBytes(QStringLiteral(EXPECTED_DIR "/builtLevel.replay")).toStdString(), &script), 0);
        auto play = std::make_unique<Play>();
        QCOMPARE(startReplayLevel(play.get(), path.toStdString()), 0);
        const int lives = play->player.lives;
        for (const PlayControls& c : script) {
            QVERIFY(!play->goal.reached);
            runPlayFrame(play.get(), c);
            QVERIFY(play->player.alive);
        }
        QVERIFY(play->goal.reached);
        QCOMPARE(play->player.lives, lives);

        // Test play starts the real game on the level, in a window.
        QByteArray line;
        window->startGame = [&](const QByteArray& program, const QByteArray& argument, QString* failure) {
            line = argument;
            GameProcess game = startGameProcess(program, argument, failure);
            gamePid = game.pid;
            return game;
        };
        key(Qt::Key_F5);
        QVERIFY(line.endsWith("*ZANTORPEBOEDITOR0*2*"));
        QTRY_VERIFY_WITH_TIMEOUT(!windowsOfClass(QStringLiteral("ZANTORPEBOEDITOR0")).isEmpty(), 20000);
        QVERIFY(window->isVisible());
    }

    void closingUnsavedWorkAsks()
    {
        openWindow();
        key(Qt::Key_1, Qt::ControlModifier);
        key(Qt::Key_4);
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cell(5, 3));
        QVERIFY(window->isWindowModified());

        whenModal([](QWidget* box) {
            keepPicture(box, QStringLiteral("saveQuestion"));
            pressButton(box, QMessageBox::Cancel);
        });
        window->close();
        QVERIFY(window->isVisible());

        whenModal([](QWidget* box) { pressButton(box, QMessageBox::Discard); });
        window->close();
        QVERIFY(!window->isVisible());
    }

    void aFileThatCannotBeReadChangesNothing()
    {
        openWindow();
        QTemporaryDir folder;
        const QString bad = folder.filePath(QStringLiteral("bad.peboMap"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Not a level#0*");
        file.close();
        const LevelDocument before = window->document();
        const QString title = window->windowTitle();
        for (const QString& path : {bad, folder.path(), folder.filePath(QStringLiteral("missing.peboMap"))}) {
            bool warned = false;
            whenModal([&](QWidget* box) {
                warned = qobject_cast<QMessageBox*>(box) != nullptr;
                QTest::keyClick(box, Qt::Key_Return);
            });
            QVERIFY(!window->openLevel(QFile::encodeName(path)));
            QVERIFY2(warned, qPrintable(path));
            QVERIFY(window->document() == before);
            QCOMPARE(window->windowTitle(), title);
        }
    }

    void searchProvesALevelAndPlaysTheRunBack()
    {
        openWindow();
        QVERIFY(window->openLevel(QByteArray(BRINKO_DIST_DIR "/maps/peboMap1.peboMap")));
        auto* panel = window->findChild<SearchPanel*>(QStringLiteral("searchPanel"));
        QVERIFY(panel);
        auto* status = panel->findChild<QLabel*>(QStringLiteral("searchStatus"));
        key(Qt::Key_F6);
        QVERIFY(panel->searching());
        QTRY_VERIFY_WITH_TIMEOUT(panel->proof() != nullptr, 120000);
        QCOMPARE(panel->proof()->result.outcome, SEARCH_FINISHED);
        QVERIFY2(status->text().contains(QStringLiteral("可以通关")), qPrintable(status->text()));
        // The path is drawn over the map, along the ground at the start.
        QVERIFY(pixelsLike(map->grab(QRect(0, 0, 40 * 32 * 2, 15 * 32 * 2)).toImage(), QColor(40, 220, 60)) > 200);
        keepPicture(window.get(), QStringLiteral("searchFinished"));

        // Watched at the game's speed, stopped at a frame that then stays.
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("searchWatch")), Qt::LeftButton);
        QVERIFY(panel->watched());
        QTest::qWait(1500);
        const int playing = panel->watchedFrame();
        QVERIFY2(playing > 20 && playing < 120, qPrintable(QString::number(playing)));
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("searchStop")), Qt::LeftButton);
        const int stopped = panel->watchedFrame();
        QTest::qWait(500);
        QCOMPARE(panel->watchedFrame(), stopped);
        QVERIFY(panel->watched()->player.worldX > 90);
        keepPicture(window.get(), QStringLiteral("searchWatched"));

        // A click on the map while a frame is shown brings the level back
        // and edits nothing, not even where a watched actor stood.
        const std::vector<LevelObject> objects = window->document().objects;
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cell(8, 11));
        QVERIFY(!panel->watched());
        QVERIFY(!window->isWindowModified());
        QVERIFY(window->document().objects == objects);
        const QImage level = map->grab(QRect(0, 0, 40 * 32 * 2, 15 * 32 * 2)).toImage();

        // Watched to its end, the map shows the level again, not the last frame.
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("searchWatch")), Qt::LeftButton);
        QVERIFY(panel->watched());
        for (size_t i = 0; i <= panel->proof()->result.controls.size() && panel->watched(); ++i)
            panel->stepPlayback();
        QVERIFY(!panel->watched());
        const QImage afterWatching = map->grab(QRect(0, 0, 40 * 32 * 2, 15 * 32 * 2)).toImage();
        afterWatching.save(QStringLiteral(SCREENSHOT_DIR "/searchWatchedToTheEnd.png"));
        QVERIFY(afterWatching == level);

        // A change of the level drops the result.
        key(Qt::Key_1, Qt::ControlModifier);
        key(Qt::Key_3);
        drag(Qt::LeftButton, Qt::NoModifier, cell(170, 0), cell(170, 14)); // a wall before the goal
        QVERIFY(!panel->proof());
        QVERIFY(!panel->watched());

        // A change while the search runs: its result, found for the level
        // as it was, is never shown, and the search stops.
        key(Qt::Key_F6);
        QTRY_VERIFY_WITH_TIMEOUT(panel->findChild<QProgressBar*>(QStringLiteral("searchProgress"))->value() > 0, 60000);
        drag(Qt::LeftButton, Qt::NoModifier, cell(12, 0), cell(12, 14)); // a wall right after the start
        QTRY_VERIFY_WITH_TIMEOUT(!panel->searching(), 10000);
        QVERIFY(!panel->proof());
        QVERIFY2(status->text().contains(QStringLiteral("检查时关卡改了")), qPrintable(status->text()));
        QCOMPARE(pixelsLike(map->grab(QRect(0, 0, 40 * 32 * 2, 15 * 32 * 2)).toImage(), QColor(40, 220, 60)), 0);
        key(Qt::Key_Z, Qt::ControlModifier);

        // A long search is cancelled while the window goes on.
        key(Qt::Key_F6);
        auto* bar = panel->findChild<QProgressBar*>(QStringLiteral("searchProgress"));
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() > 0, 60000);
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("searchCancel")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!panel->searching(), 10000);
        QVERIFY(!panel->proof());
        QVERIFY2(status->text().contains(QStringLiteral("取消")), qPrintable(status->text()));

        // Searched to the end, the wall is named in the checks list with its place.
        key(Qt::Key_F6);
        QTRY_VERIFY_WITH_TIMEOUT(panel->proof() != nullptr, 120000);
        QCOMPARE(panel->proof()->result.outcome, SEARCH_NOT_FINISHED);
        auto* checks = window->findChild<QListWidget*>(QStringLiteral("checks"));
        QVERIFY(!checks->findItems(QStringLiteral("最远到第 169 列（墙"), Qt::MatchContains).isEmpty());
        keepPicture(window.get(), QStringLiteral("searchNotFinished"));

        whenModal([](QWidget* box) { pressButton(box, QMessageBox::Discard); });
        window->close();
    }

    void pickerChoosesWhatLiesUnderThePointer()
    {
        openWindow();
        auto* palette = window->findChild<QListWidget*>(QStringLiteral("palette"));
        QVERIFY(palette);
        key(Qt::Key_1, Qt::ControlModifier);
        key(Qt::Key_Q); // a low pipe, then a walker beside it
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cell(20, 12));
        key(Qt::Key_Z);
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cell(30, 5)); // falls onto the ground
        QCOMPARE(window->document().objects.back().y, 416 - 32);
        key(Qt::Key_1);
        const int first = palette->currentRow();
        const struct {
            QPoint at;
            Qt::MouseButton button;
            Qt::KeyboardModifiers modifiers;
            const char* name; // of the palette entry chosen
        } cases[] = {
            {cell(21, 11), Qt::MiddleButton, Qt::NoModifier, "Q"},
            {QPoint(30 * 32 + 10, 400), Qt::LeftButton, Qt::AltModifier, "Z"},
            {cell(3, 14), Qt::MiddleButton, Qt::NoModifier, "4"},
        };
        for (const auto& c : cases) {
            QTest::mouseClick(map, c.button, c.modifiers, c.at);
            QVERIFY2(palette->currentItem()->text().startsWith(QLatin1String(c.name)),
                     qPrintable(palette->currentItem()->text()));
            QVERIFY(palette->currentRow() != first);
        }
        whenModal([](QWidget* box) { pressButton(box, QMessageBox::Discard); });
        window->close();
    }

    // Blocks that look alike carry the badge of what they hold, on the map
    // at every zoom and in the palette; the others are drawn as they are.
    void blocksShowWhatTheyHold()
    {
        openWindow();
        const Pictures pictures(QStringLiteral(BRINKO_DIST_DIR "/"));
        key(Qt::Key_1, Qt::ControlModifier); // 1x: map pixels are level pixels
        const QString blocks = QStringLiteral("123456789");
        for (int i = 0; i < blocks.size(); ++i) {
            key(Qt::Key_1 + i);
            QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cell(10 + 2 * i, 5));
        }
        auto* palette = window->findChild<QListWidget*>(QStringLiteral("palette"));
        QVERIFY(palette);
        const QString held = QStringLiteral("1C6G7S8S9G"); // coin, grow, shot by block
        for (int zoom = 1; zoom <= 3; ++zoom) {
            key(Qt::Key_0 + zoom, Qt::ControlModifier);
            QCoreApplication::processEvents();
            const QImage shown = map->grab().toImage().convertToFormat(QImage::Format_RGB32);
            if (zoom == 1)
                keepPicture(window.get(), QStringLiteral("badgesInThePalette"));
            if (zoom == 2)
                keepPicture(map, QStringLiteral("badgesOnTheMap"));
            QMap<QChar, QImage> badgeOf;   // the badge's middle, by what it holds
            QMap<QChar, QImage> pictureOf; // the picture on the badge
            for (int i = 0; i < blocks.size(); ++i) {
                const char tile = blocks[i].toLatin1();
                // The cell as shown and the bare block at the same zoom; the
                // grid may draw over the cell's first row and column.
                const QImage shownCell = shown.copy((10 + 2 * i) * 32 * zoom, 5 * 32 * zoom, 32 * zoom, 32 * zoom);
                const QImage bare = pictures.tile(tile).convertToFormat(QImage::Format_RGB32).scaled(32 * zoom, 32 * zoom);
                const int at = held.indexOf(QLatin1Char(tile));
                auto same = [&](QRect part) {
                    part = QRect(part.topLeft() * zoom, part.size() * zoom).adjusted(zoom, zoom, 0, 0);
                    return shownCell.copy(part) == bare.copy(part);
                };
                QVERIFY2(same(QRect(0, 16, 16, 16)), qPrintable(QStringLiteral("block %1 keeps its look").arg(tile)));
                QVERIFY2(same(QRect(16, 0, 16, 16)) == (at < 0),
                         qPrintable(QStringLiteral("block %1 at zoom %2").arg(tile).arg(zoom)));
                if (zoom == 1) {
                    // The palette's picture of the block: badged the same way.
                    const QImage icon = palette->item(i)->icon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32);
                    QVERIFY2((icon.copy(16, 0, 16, 16) == bare.copy(16, 0, 16, 16)) == (at < 0),
                             qPrintable(QStringLiteral("palette block %1").arg(tile)));
                }
                if (at < 0)
                    continue;
                const QImage middle = shownCell.copy(21 * zoom, 5 * zoom, 6 * zoom, 6 * zoom);
                const QChar what = held[at + 1];
                if (badgeOf.contains(what))
                    QVERIFY2(badgeOf[what] == middle, qPrintable(QStringLiteral("the same badge on block %1").arg(tile)));
                badgeOf[what] = middle;
                pictureOf[what] = shownCell.copy(19 * zoom, 3 * zoom, 10 * zoom, 10 * zoom);
            }
            QCOMPARE(badgeOf.size(), 3);
            // Each badge shows the picture of its own prize: the colours on
            // it are nearest to those of that picture (at 1x, where the
            // picture's flat colours outweigh its smoothed edges).
            const std::pair<QChar, int> prizePictures[] = {{'C', SLOT_COIN_A}, {'G', SLOT_POP_A}, {'S', SLOT_POP_B}};
            for (const auto& [what, slot] : prizePictures) {
                if (zoom > 1)
                    break;
                const QColor shownColour = meanColour(pictureOf[what]);
                QChar nearest;
                int best = INT_MAX;
                for (const auto& [other, otherSlot] : prizePictures) {
                    const QColor c = meanColour(pictures.slot(otherSlot));
                    const int distance = std::abs(c.red() - shownColour.red()) + std::abs(c.green() - shownColour.green()) +
                                         std::abs(c.blue() - shownColour.blue());
                    if (distance < best) {
                        best = distance;
                        nearest = other;
                    }
                }
                QCOMPARE(nearest, what);
            }
        }
        whenModal([](QWidget* box) { pressButton(box, QMessageBox::Discard); });
        window->close();
    }

    void checksListShowsTheProblemsPlace()
    {
        openWindow();
        key(Qt::Key_1, Qt::ControlModifier);
        key(Qt::Key_3);
        drag(Qt::LeftButton, Qt::NoModifier, cell(50, 0), cell(50, 14));
        auto* checks = window->findChild<QListWidget*>(QStringLiteral("checks"));
        QVERIFY(checks);
        QCOMPARE(checks->count(), 1);
        QVERIFY(checks->item(0)->text().contains(QStringLiteral("第 50 列")));
        const QRect place = checks->visualItemRect(checks->item(0));
        QTest::mouseClick(checks->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
        auto* scroll = window->findChild<QWidget*>(QStringLiteral("mapScroll"));
        QVERIFY(scroll);
        // The map now shows column 50 in its middle.
        const QPoint shown = map->mapFrom(scroll, scroll->rect().center());
        QVERIFY2(qAbs(shown.x() - 50 * 32) < 64, qPrintable(QString::number(shown.x())));

        whenModal([](QWidget* box) { pressButton(box, QMessageBox::Discard); });
        window->close();
    }

    // ---- nothing is lost ----

    // A 64 KB tmpfs holds the level and the data folder; once it is full,
    // the backup and the save both fail with a message naming the reason,
    // and the level and the last good backup keep every byte.
    void aFullDiskFailsVisiblyAndKeepsEverything()
    {
        QTemporaryDir diskFolder;
        const QByteArray disk = QFile::encodeName(diskFolder.path());
        if (mount("tmpfs", disk.constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("cannot mount a tmpfs here: the test needs root");
        const QByteArray data = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", disk + "/data");
        const QByteArray level = disk + "/level.peboMap";
        writeBytes(level, levelFile("Full", 2));
        const QByteArray original = readPath(level);

        openWindow();
        key(Qt::Key_1, Qt::ControlModifier);
        QVERIFY(window->openLevel(level));
        key(Qt::Key_3);
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cell(20, 5));
        QTRY_VERIFY_WITH_TIMEOUT(!window->editorDocument()->backupFile().isEmpty() &&
                                     QFile::exists(QFile::decodeName(window->editorDocument()->backupFile())),
                                 5000);
        const QByteArray backup = window->editorDocument()->backupFile();
        const QByteArray goodBackup = readPath(backup);
        {
            QFile filler(QFile::decodeName(disk + "/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(1024, 'x');
            while (filler.write(block) == block.size()) {
            }
        }

        Seen backupMessage;
        answerBox(&backupMessage, QMessageBox::Ok, QStringLiteral("backupError"));
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cell(21, 5));
        QTRY_COMPARE_WITH_TIMEOUT(backupMessage.name, QStringLiteral("backupError"), 6000);
        QVERIFY2(backupMessage.text.contains(QStringLiteral("磁盘空间不足")), qPrintable(backupMessage.text));
        QVERIFY(window->statusBar()->currentMessage().contains(QStringLiteral("无法备份")));
        QCOMPARE(readPath(backup), goodBackup);

        Seen saveMessage;
        answerBox(&saveMessage, QMessageBox::Ok, QStringLiteral("saveError"));
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saveMessage.name, QStringLiteral("saveError"));
        QVERIFY2(saveMessage.text.contains(QStringLiteral("磁盘空间不足")), qPrintable(saveMessage.text));
        QVERIFY(window->isWindowModified());
        QCOMPARE(readPath(level), original);
        QCOMPARE(readPath(backup), goodBackup);
        QCOMPARE(QDir(QFile::decodeName(disk)).entryList(QDir::Files).size(), 2); // level and filler only

        whenModal([](QWidget* box) { pressButton(box, QMessageBox::Discard); });
        window->close();
        qputenv("XDG_DATA_HOME", data);
        umount2(disk.constData(), MNT_DETACH);
    }

    // Backups another program or the user tampered with: none hangs the
    // start, none is read without limit, and the path a backup names is
    // only a suggestion: saving recovered work asks where.
    void tamperedBackupsAreReadAsUntrusted()
    {
        const QByteArray folder = QByteArray::fromStdString(userDataFolder()) + "/backups";
        QVERIFY(QDir().mkpath(QFile::decodeName(folder)));
        QTemporaryDir elsewhere;
        const QByteArray victim = QFile::encodeName(elsewhere.filePath(QStringLiteral("victim.txt")));
        writeBytes(victim, "not a level, and must stay so");
        const QByteArray header = "BrinkoBackup 1\n";
        const QByteArray text = levelFile("Recovered", 1);
        QVERIFY(mkfifo(folder + "/fifo.peboBackup", 0600) == 0);
        QVERIFY(symlink("/dev/zero", folder + "/zero.peboBackup") == 0);
        QVERIFY(mkdir(folder + "/folder.peboBackup", 0700) == 0);
        writeBytes(folder + "/cut.peboBackup", (header + QByteArray("/x").toHex() + "\n" + text).left(600));
        writeBytes(folder + "/garbage.peboBackup", QByteArray(5000, '\xff'));
        writeBytes(folder + "/badPath.peboBackup", header + "zz\n" + text);
        writeBytes(folder + "/victim.peboBackup", header + victim.toHex() + "\n" + text);

        auto residentKb = [] {
            const QList<QByteArray> lines = readBytes(QStringLiteral("/proc/self/status")).split('\n');
            for (const QByteArray& line : lines)
                if (line.startsWith("VmRSS:"))
                    return line.mid(6).trimmed().split(' ').first().toLong();
            return 0L;
        };
        openWindow();
        const long before = residentKb();
        int listed = -1;
        whenModal([&](QWidget* dialog) {
            auto* list = dialog->findChild<QListWidget*>(QStringLiteral("recoveryList"));
            QVERIFY(list);
            listed = list->count();
            keepPicture(dialog, QStringLiteral("recoveryList"));
            QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("recoverButton")), Qt::LeftButton);
        });
        window->greet();
        QCOMPARE(listed, 1);
        QVERIFY2(residentKb() - before < 64 * 1024, qPrintable(QString::number(residentKb() - before)));
        QCOMPARE(window->document().caption, std::string("Recovered"));
        QVERIFY(window->isWindowModified());

        bool asked = false;
        whenModal([&](QWidget* dialog) {
            asked = qobject_cast<QFileDialog*>(dialog) != nullptr;
            qobject_cast<QDialog*>(dialog)->reject();
        });
        key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(asked);
        QCOMPARE(readPath(victim), QByteArray("not a level, and must stay so"));
        // Nothing but the adopted backup's lock was added to the folder.
        QStringList names = QDir(QFile::decodeName(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        names.sort();
        QCOMPARE(names, QStringList({"badPath.peboBackup", "cut.peboBackup", "fifo.peboBackup", "folder.peboBackup",
                                     "garbage.peboBackup", "victim.lock", "victim.peboBackup", "zero.peboBackup"}));

        whenModal([](QWidget* box) { pressButton(box, QMessageBox::Discard); });
        window->close();
        QDir(QFile::decodeName(folder)).removeRecursively();
    }

    // ---- nothing changes silently ----

    // "打开..." lists names as bytes: a level whose name is not UTF-8 is
    // listed, and the file opened is that very file.
    void opensALevelWhoseNameIsNotUtf8()
    {
        QTemporaryDir folder;
        const QByteArray name("\xff\xfe\xe5\x85\xb3\xe5\x8d\xa1.peboMap"); // "\xff\xfe关卡"
        const QByteArray path = QFile::encodeName(folder.path()) + "/" + name;
        writeBytes(path, readBytes(QStringLiteral(BRINKO_DIST_DIR "/maps/peboMap2.peboMap")));
        struct Remove {
            QByteArray path;
            ~Remove() { unlink(path.constData()); } // QTemporaryDir cannot name it
        } remove{path};
        openWindow();
        bool listed = false;
        whenModal([&](QWidget* dialog) {
            auto* chooser = qobject_cast<LevelChooser*>(dialog);
            QVERIFY(chooser);
            QVERIFY(chooser->showFolder(QFile::encodeName(folder.path())));
            listed = chooser->levelList->count() == 1;
            chooser->levelList->setCurrentRow(0);
            QTest::keyClick(chooser->levelList, Qt::Key_Return);
        });
        key(Qt::Key_O, Qt::ControlModifier);
        QVERIFY(listed);
        QTRY_COMPARE(window->editorDocument()->path(), path);
        QVERIFY(!window->isWindowModified());
        window->close();
    }

    void openingSaysWhatTheFirstSaveWillChange()
    {
        const QByteArray gbkCaption = QByteArray("\xc4\xe3\xba\xc3").repeated(75); // 300 bytes of GBK
        struct Case {
            const char* name;
            QByteArray file;
            QStringList told;       // what the message must say
            size_t objects;         // after opening
            std::string caption;    // after opening
        } cases[] = {
            {"150 objects", levelFile("Many", 150), {QStringLiteral("150"), QStringLiteral("50 个")}, 100, "Many"},
            {"300-byte GBK caption", levelFile(gbkCaption, 1), {QStringLiteral("300 字节"), QStringLiteral("254 字节")},
             1, gbkCaption.left(254).toStdString()},
        };
        QTemporaryDir folder;
        for (const Case& c : cases) {
            const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("case.peboMap")));
            writeBytes(path, c.file);
            openWindow();
            Seen told;
            answerBox(&told, QMessageBox::Ok, QStringLiteral("openNotes"));
            QVERIFY(window->openLevel(path));
            QCOMPARE(told.name, QStringLiteral("openNotes"));
            for (const QString& word : c.told)
                QVERIFY2(told.text.contains(word), qPrintable(QStringLiteral("%1: %2").arg(c.name, told.text)));
            QVERIFY2(window->isWindowModified(), c.name);
            QCOMPARE(window->document().objects.size(), c.objects);
            QCOMPARE(window->document().caption, c.caption);
            QCOMPARE(readPath(path), c.file); // nothing written before a save
            whenModal([](QWidget* box) { pressButton(box, QMessageBox::Discard); });
            window->close();
        }
    }

    void theLimitsAreShownWhereTheyAreMet()
    {
        QTemporaryDir folder;
        const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("full.peboMap")));
        writeBytes(path, levelFile("Full", 100));
        openWindow();
        key(Qt::Key_1, Qt::ControlModifier);
        QVERIFY(window->openLevel(path));
        key(Qt::Key_Z);
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cell(150, 12));
        QCOMPARE(window->document().objects.size(), size_t(100));
        QVERIFY2(window->statusBar()->currentMessage().contains(QStringLiteral("最多 100 个物体")),
                 qPrintable(window->statusBar()->currentMessage()));
        auto* limit = window->findChild<QLabel*>(QStringLiteral("captionLimit"));
        QVERIFY(limit && limit->text().contains(QStringLiteral("100/100")));
        QVERIFY(!window->isWindowModified());
        window->close();
    }

    // The caption is part of the level from the first key: the title shows
    // it, the backup holds it two seconds later without Enter, and undo
    // back to the saved state clears the mark.
    void captionTypingIsAChangeAtOnce()
    {
        QTemporaryDir folder;
        const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("caption.peboMap")));
        writeBytes(path, levelFile("Old", 1));
        openWindow();
        QVERIFY(window->openLevel(path));
        auto* caption = window->findChild<QLineEdit*>(QStringLiteral("captionField"));
        QVERIFY(caption);
        QTest::mouseClick(caption, Qt::LeftButton);
        QTest::keyClick(caption, Qt::Key_End);
        QTest::keyClicks(caption, QStringLiteral(" Bridge"));
        QVERIFY(window->isWindowModified());
        QTest::qWait(EditorDocument::BACKUP_DELAY_MS + 500);
        const QByteArray backup = window->editorDocument()->backupFile();
        QVERIFY(!backup.isEmpty());
        QVERIFY(readPath(backup).contains("Old Bridge#"));

        QTest::keyClicks(caption, QStringLiteral("ab"));
        key(Qt::Key_Z, Qt::ControlModifier); // the typing is one step
        QCOMPARE(window->document().caption, std::string("Old"));
        QVERIFY(!window->isWindowModified());
        QTest::qWait(EditorDocument::BACKUP_DELAY_MS + 500);
        QVERIFY(!QFile::exists(QFile::decodeName(backup))); // no unsaved work, no backup
        key(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(window->isWindowModified());
        whenModal([](QWidget* box) { pressButton(box, QMessageBox::Discard); });
        window->close();
    }

    // Beside the caption field the panel's caption is shown as the game
    // draws it: the game's glyphs over the panel's picture, cut where the
    // panel cuts, following the typing and undo.
    void captionPreviewShowsWhatThePanelShows()
    {
        openWindow();
        auto* caption = window->findChild<QLineEdit*>(QStringLiteral("captionField"));
        auto* preview = window->findChild<CaptionPreview*>(QStringLiteral("captionPreview"));
        auto* note = window->findChild<QLabel*>(QStringLiteral("captionPreviewNote"));
        QVERIFY(caption && preview && note);
        const Pictures pictures(QStringLiteral(BRINKO_DIST_DIR "/"));
        const QImage panel = pictures.slot(SLOT_PANEL).convertToFormat(QImage::Format_RGB32);
        const int margin = (preview->panelRows().height() - CAPTION_CELL_HEIGHT) / 2;
        const QImage empty = preview->panelRows();
        QCOMPARE(empty, panel.copy(0, CAPTION_TOP - margin, panel.width(), empty.height()));

        QTest::mouseClick(caption, Qt::LeftButton);
        commitText(caption, QStringLiteral("云端"));
        QCOMPARE(window->document().caption, std::string("云端"));
        const QImage two = preview->panelRows();
        QVERIFY(note->text().isEmpty());
        commitText(caption, QStringLiteral("桥"));
        const QImage three = preview->panelRows();
        commitText(caption, QStringLiteral("云端桥云端桥"));
        QVERIFY2(note->text().contains(QStringLiteral("只显示前 3 字")), qPrintable(note->text()));
        QTest::qWait(100); // the tool bar lays out the longer note
        keepPicture(window.get(), QStringLiteral("captionPreview"));
        QCOMPARE(preview->panelRows(), three); // the panel has no room past the third glyph
        QVERIFY(two != three && empty != two);

        // The shown pixels: white where the game's caption glyphs are, the
        // panel's own picture everywhere else.
        CaptionPicture drawn;
        CaptionFont* font = OpenCaptionFont();
        QCOMPARE(DrawCaptionPicture(font, "云端桥", &drawn), 0);
        CloseCaptionFont(font);
        int white = 0;
        for (int y = 0; y < three.height(); ++y)
            for (int x = 0; x < three.width(); ++x) {
                const int cellX = x - SIDE_PANEL_CAPTION_LEFT, cellY = y - margin;
                const bool ink = cellX >= 0 && cellX < CAPTION_CELL_WIDTH && cellY >= 0 && cellY < CAPTION_CELL_HEIGHT &&
                                 drawn.ink[cellY * CAPTION_CELL_WIDTH + cellX];
                white += ink;
                QCOMPARE(three.pixel(x, y), ink ? qRgb(255, 255, 255) : panel.pixel(x, CAPTION_TOP - margin + y));
            }
        QVERIFY(white > 60);

        key(Qt::Key_Z, Qt::ControlModifier); // the typing is one step: back to no caption
        QCOMPARE(preview->panelRows(), empty);
        QVERIFY(note->text().isEmpty());
        whenModal([](QWidget* box) { pressButton(box, QMessageBox::Discard); });
        window->close();
    }

    // ---- the player's own folder ----

    void aShippedLevelIsSavedAsMyLevel()
    {
        const QString maps = QStringLiteral(BRINKO_DIST_DIR "/maps");
        const QStringList shipped = QDir(maps).entryList(QDir::Files);
        const QByteArray original = readBytes(maps + QStringLiteral("/peboMap1.peboMap"));
        openWindow();
        key(Qt::Key_1, Qt::ControlModifier);
        QVERIFY(window->openLevel(QFile::encodeName(maps + QStringLiteral("/peboMap1.peboMap"))));
        QVERIFY(window->windowTitle().contains(QStringLiteral("只读")));
        key(Qt::Key_3);
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cell(20, 3));
        QString folderOffered, title;
        const QString levels = QString::fromStdString(userLevelsFolder());
        whenModal([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files);
            folderOffered = files->directory().absolutePath();
            title = files->windowTitle();
            keepPicture(dialog, QStringLiteral("saveAsMyLevel"));
            for (int i = 0; i < 5 && dialog->isVisible(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QTest::qWait(100);
            }
        });
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(folderOffered, levels);
        QCOMPARE(title, QStringLiteral("另存为我的关卡"));
        QVERIFY(!window->isWindowModified());
        QCOMPARE(window->editorDocument()->path(), QFile::encodeName(levels + QStringLiteral("/peboMap1.peboMap")));
        QCOMPARE(readBytes(maps + QStringLiteral("/peboMap1.peboMap")), original);
        QCOMPARE(QDir(maps).entryList(QDir::Files), shipped);
        // Saved again: now the player's own file, no question.
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cell(21, 3));
        key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!window->isWindowModified());
        window->close();
        QFile::remove(levels + QStringLiteral("/peboMap1.peboMap"));
    }

    void aFileChangedOnDiskIsNotOverwrittenUnasked()
    {
        QTemporaryDir folder;
        const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("shared.peboMap")));
        writeBytes(path, levelFile("Shared", 1));
        openWindow();
        key(Qt::Key_1, Qt::ControlModifier);
        QVERIFY(window->openLevel(path));
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cell(20, 3));
        const QByteArray theirs = levelFile("Theirs", 2);
        writeBytes(path, theirs);

        Seen asked;
        answerBox(&asked, QMessageBox::Cancel, QStringLiteral("changedOnDisk"));
        key(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asked.name, QStringLiteral("changedOnDisk"));
        QCOMPARE(readPath(path), theirs);
        QVERIFY(window->isWindowModified());

        answerBox(&asked, QMessageBox::Save);
        key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!window->isWindowModified());
        QVERIFY(readPath(path).contains("Shared#1*"));
        window->close();
    }

    // Test play goes through the launcher's process code: a game that
    // cannot be started, or ends with a failure at once, is reported.
    void aGameThatFailsToStartIsReported()
    {
        struct Case {
            const char* program;    // stands in for the game
            const char* dialog;
            QString says;
        } cases[] = {
            {"/nonexistent/pebo", "testPlayError", QStringLiteral("无法启动游戏")},
            {"/bin/false", "gameFailed", QStringLiteral("退出状态 1")},
        };
        openWindow();
        for (const Case& c : cases) {
            window->startGame = [&](const QByteArray&, const QByteArray& argument, QString* failure) {
                return startGameProcess(c.program, argument, failure);
            };
            Seen told;
            answerBox(&told, QMessageBox::Ok);
            key(Qt::Key_F5);
            QTRY_COMPARE_WITH_TIMEOUT(told.name, QString::fromLatin1(c.dialog), 5000);
            QVERIFY2(told.text.contains(c.says), qPrintable(told.text));
        }
        window->close();
    }

    // ---- names as bytes ----

    void fileNamesAreBytesAndOnlyRegularFilesAreRead()
    {
        QTemporaryDir folder;
        const QByteArray gbkName = QFile::encodeName(folder.path()) + "/\xb9\xd8\xbf\xa8.peboMap"; // not UTF-8
        writeBytes(gbkName, levelFile("Bytes", 1));
        openWindow();
        key(Qt::Key_1, Qt::ControlModifier);
        QVERIFY(window->openLevel(gbkName));
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cell(20, 3));
        key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!window->isWindowModified());
        QCOMPARE(window->editorDocument()->path(), gbkName);
        QVERIFY(readPath(gbkName).startsWith(QByteArray(LEVEL_COLUMNS * 3, '0') + QByteArray(20, '0') + "1"));

        const QByteArray fifo = QFile::encodeName(folder.path()) + "/fifo.peboMap";
        QVERIFY(mkfifo(fifo.constData(), 0600) == 0);
        for (const QByteArray& path : {fifo, QByteArray("/dev/zero")}) {
            Seen refused;
            answerBox(&refused, QMessageBox::Ok);
            QElapsedTimer clock;
            clock.start();
            QVERIFY(!window->openLevel(path));
            QVERIFY(clock.elapsed() < 3000);
            QVERIFY2(refused.text.contains(QStringLiteral("不是普通文件")), qPrintable(refused.text));
        }
        window->close();
    }

    // ---- sharing a level ----

    // Answers the folder dialog of "导出关卡": goes to the folder and clicks
    // its choose button (a typed path and Return may only open the folder
    // in the list); then `next` waits for the dialog that follows, if any.
    void exportInto(const QString& folder, std::function<void()> next = nullptr)
    {
        whenModal([folder, next](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files);
            files->setDirectory(folder);
            auto* buttons = files->findChild<QDialogButtonBox*>();
            QVERIFY(buttons && buttons->button(QDialogButtonBox::Open));
            QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
            QTRY_VERIFY(!dialog->isVisible());
            if (next)
                next();
        });
        key(Qt::Key_E, Qt::ControlModifier);
    }

    void exportWritesTheLevelBesideItsPicture()
    {
        QTemporaryDir folder;
        const QByteArray level = QFile::encodeName(folder.filePath(QStringLiteral("share.peboMap")));
        writeBytes(level, levelFile("Share", 2));
        const QString out = folder.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        const QByteArray outLevel = QFile::encodeName(out + QStringLiteral("/share.peboMap"));
        const QString outPicture = out + QStringLiteral("/share.png");

        openWindow();
        QVERIFY(window->openLevel(level));
        key(Qt::Key_1, Qt::ControlModifier);
        key(Qt::Key_2);
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cell(20, 5));
        exportInto(out);
        QTRY_VERIFY(QFile::exists(outPicture));
        QVERIFY(window->isWindowModified()); // an export is no save
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList({QStringLiteral("share.peboMap"), QStringLiteral("share.png")}));

        // The picture: the whole level, with the brick painted where it lies.
        const QImage picture(outPicture);
        QCOMPARE(picture.size(), QSize(LEVEL_COLUMNS * 32, LEVEL_ROWS * 32));
        picture.copy(0, 0, 1200, 480).save(QStringLiteral(SCREENSHOT_DIR "/exportedLevel.png")); // to be looked at
        const QImage brick = picture.copy(20 * 32, 5 * 32, 32, 32);
        QVERIFY(brick != picture.copy(21 * 32, 5 * 32, 32, 32));
        QVERIFY(brick != picture.copy(20 * 32, 13 * 32, 32, 32)); // not the ground's look

        // The level file is what Save writes.
        key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!window->isWindowModified());
        QCOMPARE(readPath(outLevel), readPath(level));

        // A name clash asks: "取消" keeps the old pair, "覆盖" replaces it.
        const QByteArray firstExport = readPath(outLevel);
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cell(22, 5));
        Seen clash;
        exportInto(out, [&] { answerBox(&clash, QMessageBox::Cancel, QStringLiteral("exportClash")); });
        QTRY_COMPARE(clash.name, QStringLiteral("exportClash"));
        QVERIFY2(clash.text.contains(QStringLiteral("share.png")), qPrintable(clash.text));
        QCOMPARE(readPath(outLevel), firstExport);
        exportInto(out, [&] { answerBox(&clash, QMessageBox::Save); });
        QTRY_VERIFY(readPath(outLevel) != firstExport);
        QCOMPARE(readPath(outLevel).at(5 * LEVEL_COLUMNS + 22), '2');

        whenModal([](QWidget* box) { pressButton(box, QMessageBox::Discard); });
        window->close();
    }

    // An export that writes the open level's own file, through its folder
    // or a link to it, is a save: the title loses its "*", an undo brings
    // it back (the file holds the edit), and closing asks.
    void exportOverTheOpenLevelIsASave_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::newRow("its folder") << false;
        QTest::newRow("a link to its folder") << true;
    }

    void exportOverTheOpenLevelIsASave()
    {
        QFETCH(bool, linked);
        QTemporaryDir folder;
        const QByteArray level = QFile::encodeName(folder.filePath(QStringLiteral("share.peboMap")));
        writeBytes(level, levelFile("Share", 2));
        QString into = folder.path();
        if (linked) {
            QTemporaryDir elsewhere;
            elsewhere.setAutoRemove(false);
            into = elsewhere.path() + QStringLiteral("/link");
            QVERIFY(QFile::link(folder.path(), into));
        }

        openWindow();
        QVERIFY(window->openLevel(level));
        key(Qt::Key_1, Qt::ControlModifier);
        key(Qt::Key_2);
        QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, cell(20, 5));
        QVERIFY(window->isWindowModified());
        Seen clash;
        exportInto(into, [&] { answerBox(&clash, QMessageBox::Save); });
        QTRY_COMPARE(clash.name, QStringLiteral("exportClash"));
        QTRY_VERIFY(readPath(level).at(5 * LEVEL_COLUMNS + 20) == '2');
        QVERIFY(!window->isWindowModified());
        const QByteArray edited = readPath(level);

        key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(window->isWindowModified());
        Seen question;
        answerBox(&question, QMessageBox::Cancel);
        window->close();
        QCOMPARE(question.name, QStringLiteral("saveQuestion"));
        QVERIFY(window->isVisible());
        QCOMPARE(readPath(level), edited);
        whenModal([](QWidget* box) { pressButton(box, QMessageBox::Discard); });
        window->close();
        if (linked) {
            unlink(QFile::encodeName(into).constData());
            rmdir(QFile::encodeName(into.left(into.lastIndexOf(QLatin1Char('/')))).constData());
        }
    }

    // A read-only file system and a full disk (small tmpfs mounts, as root):
    // the export says why and leaves neither file; the picture, written
    // first, is the one that fails. Then a level file name taken by a
    // folder: the picture that fitted is removed again.
    void aFailedExportSaysWhyAndLeavesNoHalfPair()
    {
        struct Case {
            const char* name;
            unsigned long flags;
            bool fill; // leave 8 KB free: room for the level file, not the picture
            QString reason;
        };
        const Case cases[] = {
            {"read-only", MS_RDONLY, false, QStringLiteral("文件系统是只读的")},
            {"full", 0, true, QStringLiteral("磁盘空间不足")},
        };
        for (const Case& c : cases) {
            QTemporaryDir diskFolder;
            const QByteArray disk = QFile::encodeName(diskFolder.path());
            if (mount("tmpfs", disk.constData(), "tmpfs", c.flags, "size=64k") != 0)
                QSKIP("cannot mount a tmpfs here: the test needs root");
            struct Unmount {
                QByteArray disk;
                ~Unmount() { umount2(disk.constData(), MNT_DETACH); } // also when a check fails
            } unmount{disk};
            QStringList left;
            if (c.fill) {
                writeBytes(disk + "/spacer", QByteArray(8192, 's'));
                QFile filler(QFile::decodeName(disk + "/filler"));
                QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
                const QByteArray block(1024, 'x');
                while (filler.write(block) == block.size()) {
                }
                QVERIFY(unlink(disk + "/spacer") == 0);
                left << QStringLiteral("filler");
            }
            openWindow();
            Seen failure;
            exportInto(QFile::decodeName(disk), [&] {
                answerBox(&failure, QMessageBox::Ok, QStringLiteral("exportError-%1").arg(QLatin1String(c.name)));
            });
            QTRY_COMPARE(failure.name, QStringLiteral("exportError"));
            QVERIFY2(failure.text.contains(c.reason), qPrintable(failure.text));
            QVERIFY2(failure.text.contains(QLatin1String(".png")), qPrintable(failure.text));
            QCOMPARE(QDir(QFile::decodeName(disk)).entryList(QDir::Files), left);
            window->close();
            cleanup();
        }

        QTemporaryDir out;
        QVERIFY(QDir(out.path()).mkdir(QStringLiteral("我的关卡.peboMap")));
        openWindow();
        Seen clash, failure;
        exportInto(out.path(), [&] {
            whenModal([&](QWidget* box) {
                clash.name = box->objectName();
                answerBox(&failure, QMessageBox::Ok); // the error that follows "覆盖"
                pressButton(box, QMessageBox::Save);
            });
        });
        QTRY_COMPARE(failure.name, QStringLiteral("exportError"));
        QCOMPARE(clash.name, QStringLiteral("exportClash"));
        QVERIFY2(failure.text.contains(QLatin1String(".peboMap")), qPrintable(failure.text));
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
        window->close();
    }
};

QTEST_MAIN(EditorWindowTest)
#include "editorWindowTest.moc"
