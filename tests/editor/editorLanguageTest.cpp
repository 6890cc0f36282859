// The editor in English: with the English translation installed as main()
// installs it, every menu, the palette, the window's title and the model's
// checks speak English; a text the code forgot to mark would stay Chinese
// and fail here. The window runs offscreen.
#include "editorLanguage.h"
#include "editorWindow.h"
#include "enemies.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDockWidget>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

QApplication* application()
{
    static int argc = 1;
    static char name[] = "editorLanguageTest";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return app;
}

bool chinese(const QString& text)
{
    static const QRegularExpression han(QStringLiteral("[\\x{3000}-\\x{303f}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(han);
}

// Every text of the menus, their entries and submenus, one a line.
void menuTexts(const QList<QAction*>& actions, QStringList* texts)
{
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        texts->append(action->text());
        if (action->menu())
            menuTexts(action->menu()->actions(), texts);
    }
}

TEST(EditorLanguage, EnglishReachesTheMenusThePaletteTheTitleAndTheChecks)
{
    application();
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    installEditorLanguage(QCoreApplication::instance(), LANGUAGE_ENGLISH);
    EditorWindow window(QStringLiteral(BRINKO_DIST_DIR "/"));

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Untitled[*] - Brinko Level Editor"));

    QStringList texts;
    menuTexts(window.menuBar()->actions(), &texts);
    ASSERT_GT(texts.size(), 30);
    EXPECT_EQ(texts.first(), QStringLiteral("&File"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Test Play from Here")));
    for (const QString& text : texts)
        EXPECT_FALSE(chinese(text)) << "menu: " << text.toStdString();

    for (QDockWidget* dock : window.findChildren<QDockWidget*>())
        EXPECT_FALSE(chinese(dock->windowTitle())) << "dock: " << dock->windowTitle().toStdString();
    for (QListWidget* list : window.findChildren<QListWidget*>())
        for (int row = 0; row < list->count(); ++row)
            EXPECT_FALSE(chinese(list->item(row)->text())) << list->objectName().toStdString() << ": "
                                                            << list->item(row)->text().toStdString();
    auto* checks = window.findChild<QListWidget*>(QStringLiteral("checks"));
    ASSERT_NE(checks, nullptr);
    EXPECT_EQ(checks->item(0)->text(), QStringLiteral("No problems found."));

    // A model check, through the translator main() sets.
    window.editorDocument()->change(
        [](LevelDocument* level) { level->objects.assign(ENEMY_LIST_SIZE + 1, LevelObject{0, 320, 384}); });
    const QString tooMany = QStringLiteral("Too many objects: %1, and the game takes at most %2.")
                                .arg(ENEMY_LIST_SIZE + 1)
                                .arg(ENEMY_LIST_SIZE);
    bool found = false;
    for (int row = 0; row < checks->count(); ++row)
        found = found || checks->item(row)->text() == tooMany;
    EXPECT_TRUE(found) << tooMany.toStdString();
}

} // namespace
