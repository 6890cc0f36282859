// The launcher's two languages without a display: the form's texts in
// Chinese and, with the English translation, in English, each fitting its
// control; the language the locale chooses (Qt's own Chinese only for
// Chinese); the local pages of each language.
#include "launcherLanguage.h"
#include "mainForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>

namespace {

// One row of the table that checkForm walks: text reads the string from a live form, chinese or
// english is the UTF-8 text it must equal, and what names the row in the failure message.
struct ShownText {
    const char* what;
    std::function<QString(TmainForm*)> text;
    const char* chinese;
    const char* english;
};

// Looks the button up by its object name anywhere below the form, so the name must be that of an
// existing QAbstractButton; the pointer is used without a null check.
QString buttonText(TmainForm* form, const char* name)
{
    return form->findChild<QAbstractButton*>(QLatin1String(name))->text();
}

// Texts are compared whole, including the ampersand that marks a shortcut key, as in "&More
// Levels...". Tabs are addressed by position and display modes by their id in radioItems, so
// reordering either in the form means changing the rows here.
const ShownText SHOWN_TEXTS[] = {
    {"window title", [](TmainForm* f) { return f->windowTitle(); }, "Zantor系列之Brinko", "Brinko, a Zantor Game"},
    {"first tab", [](TmainForm* f) { return f->PageControl1->tabText(0); }, "游戏关卡下载", "Level Downloads"},
    {"second tab", [](TmainForm* f) { return f->PageControl1->tabText(1); }, "手机游戏下载", "Mobile Games"},
    {"third tab", [](TmainForm* f) { return f->PageControl1->tabText(2); }, "手机图铃下载", "Pictures and Tunes"},
    {"level tab", [](TmainForm* f) { return f->PageControl1->tabText(3); }, "关卡", "Levels"},
    {"start", [](TmainForm* f) { return f->SpeedButton1->text(); }, "开始游戏", "Start Game"},
    {"choose", [](TmainForm* f) { return f->SpeedButton3->text(); }, "选择关卡...", "Open Level..."},
    {"quit", [](TmainForm* f) { return f->SpeedButton2->text(); }, "退出游戏", "Quit"},
    {"editor", [](TmainForm* f) { return f->EditorButton->text(); }, "关卡编辑器", "Level Editor"},
    {"site", [](TmainForm* f) { return f->SiteButton->text(); }, "关卡世界地址...", "Level World..."},
    {"scene link", [](TmainForm* f) { return f->Label3->text(); }, "下载新关卡", "New levels"},
    {"make link", [](TmainForm* f) { return f->Label4->text(); }, "自己制作关卡", "Make levels"},
    {"mode group", [](TmainForm* f) { return f->RadioGroup1->title(); }, "选择游戏运行模式", "Display mode"},
    {"mode 32", [](TmainForm* f) { return f->radioItems->button(0)->text(); }, "全屏模式(32位色彩)", "Full screen, 32-bit"},
    {"mode 16", [](TmainForm* f) { return f->radioItems->button(1)->text(); }, "全屏模式(16位色彩)", "Full screen, 16-bit"},
    {"window mode", [](TmainForm* f) { return f->radioItems->button(2)->text(); }, "窗口模式", "Window"},
    {"next level", [](TmainForm* f) { return buttonText(f, "NextLevelButton"); }, "下一关", "Next Level"},
    {"more levels", [](TmainForm* f) { return buttonText(f, "MoreLevelsButton"); }, "更多关卡(&M)...", "&More Levels..."},
    {"watch best", [](TmainForm* f) { return buttonText(f, "WatchBestButton"); }, "观看最佳", "Watch Best"},
    {"settings", [](TmainForm* f) { return buttonText(f, "SettingsButton"); }, "按键与辅助...", "Keys and Assist..."},
};

// Finds translators as children of the application, so one created with another parent stays
// installed. findChildren returns a list of its own, which lets the loop delete the children while
// it walks.
void removeTranslators()
{
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// LC_ALL and LC_MESSAGES take precedence over LANG, so a value inherited from the tester's shell
// would otherwise decide the language.
void setLocale(const char* name)
{
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", name);
}

// The range runs from CJK punctuation through the unified ideographs: U+3002, the ideographic full
// stop, counts, and so does U+5173, the first character of the level tab's Chinese title.
bool hasChinese(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() >= 0x3000 && c.unicode() <= 0x9fff)
            return true;
    return false;
}

}  // namespace

class LauncherLanguageTest : public QObject {
    Q_OBJECT

    // The form's texts in the language the translators give, and the
    // controls of the upper panel wide enough for their texts.
    void checkForm(bool english)
    {
        TmainForm form;
        form.FormCreate(QStringLiteral(BRINKO_DIST_DIR "/"), QByteArray());
        for (const ShownText& shown : SHOWN_TEXTS)
            QVERIFY2(shown.text(&form) == QString::fromUtf8(english ? shown.english : shown.chinese), shown.what);
        // Buttons and labels share no base class with a text() method, so the text is read through
        // the property both have.
        for (QWidget* control : std::initializer_list<QWidget*>{form.SpeedButton1, form.SpeedButton2, form.SpeedButton3,
                 form.EditorButton, form.SiteButton, form.Label3, form.Label4}) {
            const QString text = control->property("text").toString();
            // A tool button draws its text inside its frame.
            const int frame = qobject_cast<QToolButton*>(control) ? control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
            // The frame takes its width on both sides: with a frame of 2, a button 80 wide leaves
            // 76 for its text. Labels use their full width.
            const int room = control->width() - 2 * frame;
            QVERIFY2(control->fontMetrics().horizontalAdvance(text) <= room,
                     qPrintable(QStringLiteral("%1 does not fit: %2 > %3 in %4").arg(text).arg(control->fontMetrics().horizontalAdvance(text)).arg(room).arg(control->font().family())));
        }
        // The three modes share the group's width, so each may ask for a third at most, counting
        // its indicator as well as its text: 100 in a group 300 wide.
        for (QAbstractButton* mode : form.radioItems->buttons())
            QVERIFY2(mode->sizeHint().width() <= form.RadioGroup1->width() / 3, qPrintable(mode->text()));
    }

    QTemporaryDir home;  // the forms' settings and data, never the user's

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        // Set before the first form exists, so that paths looked up while a form is built already
        // lead into the temporary directory.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    }

    // Runs after every test function, also one that a failed check left early, so no translator
    // reaches the next test.
    void cleanup()
    {
        removeTranslators();
    }

    // The Chinese texts are themselves the source strings, so they appear when no translator is
    // installed.
    void chineseTextsWithoutTranslation()
    {
        checkForm(false);
    }

    void englishTextsWithTheTranslation()
    {
        QTranslator* english = launcherEnglish(qApp);
        QVERIFY(english);
        QCoreApplication::installTranslator(english);
        checkForm(true);
    }

    // English for an English locale, without Qt's Chinese; Chinese (Qt's
    // too) for a Chinese one.
    void theLocaleChooses()
    {
        const struct {
            const char* locale;
            const char* start;
            const char* qtCancel;
        } cases[] = {
            {"en_US.UTF-8", "Start Game", "Cancel"},
            {"de_DE.UTF-8", "Start Game", "Cancel"},
            {"zh_CN.UTF-8", "开始游戏", "取消"},
            {"C.UTF-8", "开始游戏", "取消"},
        };
        // The two lookups fall back differently: without a translator the first returns its
        // Chinese source and the second stays "Cancel". So "Start Game" proves the English
        // translation is loaded, and the Chinese word for Cancel proves Qt's own is.
        for (const auto& c : cases) {
            setLocale(c.locale);
            speakTheUsersLanguage(qApp);
            QCOMPARE(QCoreApplication::translate("TmainForm", "开始游戏"), QString::fromUtf8(c.start));
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.qtCancel));
            // Without this the English translator of the de_DE row would still answer in the zh_CN
            // row.
            removeTranslators();
        }
    }

    // Each Chinese page has its English twin, with no Chinese in it, and
    // the form shows the set of its language.
    void localPagesOfEachLanguage()
    {
        const QDir dist(QStringLiteral(BRINKO_DIST_DIR));
        // The pattern must match the whole name, so defaultMobileHtml.htm is listed and
        // defaultMobileHtml.en.htm is not.
        const QStringList chinese = dist.entryList({QStringLiteral("default*Html.htm")}, QDir::Files);
        QCOMPARE(chinese.size(), 3);
        for (const QString& name : chinese) {
            QFile twin(dist.filePath(QString(name).replace(QStringLiteral(".htm"), QStringLiteral(".en.htm"))));
            QVERIFY2(twin.open(QIODevice::ReadOnly), qPrintable(twin.fileName()));
            const QString text = QString::fromUtf8(twin.readAll());
            QVERIFY2(!hasChinese(text), qPrintable(twin.fileName()));
            QVERIFY(text.contains(QStringLiteral("<html lang=\"en\">")));
        }
        for (UserLanguage language : {LANGUAGE_CHINESE, LANGUAGE_ENGLISH}) {
            TmainForm form;
            // No translator is installed here, so this field alone tells the two rounds apart; it
            // is set before FormCreate and createPages run.
            form.language = language;
            form.FormCreate(QStringLiteral(BRINKO_DIST_DIR "/"), QByteArray());
            form.createPages(1);
            // requestedUrl gives the address asked for, so the check need not wait for the page to
            // load.
            const QString page = form.localViews[1]->page()->requestedUrl().fileName();
            QCOMPARE(page, QString::fromLatin1(language == LANGUAGE_ENGLISH ? "defaultMobileHtml.en.htm" : "defaultMobileHtml.htm"));
        }
    }
};

int main(int argc, char** argv)
{
    // Qt WebEngine needs this attribute, and it only takes effect when set before the application
    // object is constructed, hence a main of its own.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    LauncherLanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "launcherLanguageTest.moc"
