/*
 * Shows one folder at a time as two lists, subfolders and levels, and lets the user walk between
 * folders until a level is accepted. Each move, by button, double click, key or typed path, ends
 * in showFolder, which refills both lists and sets `folder`, the state the other methods start
 * from. List items show decoded text but carry the name's bytes in NAME_ROLE, and paths are built
 * from those bytes. Until setPlaces is called the two place buttons open the working directory,
 * because an empty path resolves to it.
 */
#include "levelChooser.h"

#include "levelFolder.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

const int NAME_ROLE = Qt::UserRole;  // an item's name as bytes; empty for ".."

QListWidgetItem* entryItem(QListWidget* list, const QString& text, const QByteArray& name)
{
    // Constructing the item with the list appends it and gives the list its ownership, so nothing
    // here deletes it.
    auto* item = new QListWidgetItem(text, list);
    item->setData(NAME_ROLE, name);
    item->setToolTip(text);
    return item;
}

QLabel* buddyLabel(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

LevelChooser::LevelChooser(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("levelChooser"));
    setWindowTitle(tr("选择关卡"));
    resize(560, 400);

    pathEdit = new QLineEdit;
    pathEdit->setObjectName(QStringLiteral("pathEdit"));
    auto* upButton = new QPushButton(tr("上一级"));
    shippedButton = new QPushButton(tr("游戏自带关卡"));
    ownButton = new QPushButton(tr("我的关卡"));
    folderList = new QListWidget;
    folderList->setObjectName(QStringLiteral("folderList"));
    levelList = new QListWidget;
    levelList->setObjectName(QStringLiteral("levelList"));
    problem = new QLabel;
    problem->setWordWrap(true);
    problem->hide();
    buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    // Enter belongs to the lists and the path; the buttons answer to Space
    // and their own keys only.
    for (QAbstractButton* button : buttons->buttons())
        static_cast<QPushButton*>(button)->setAutoDefault(false);
    for (QPushButton* button : {upButton, shippedButton, ownButton})
        button->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(buddyLabel(tr("位置(&P):"), pathEdit));
    pathRow->addWidget(pathEdit, 1);
    pathRow->addWidget(upButton);
    grid->addLayout(pathRow, 0, 0, 1, 2);
    auto* placeRow = new QHBoxLayout;
    placeRow->addWidget(shippedButton);
    placeRow->addWidget(ownButton);
    placeRow->addStretch(1);
    grid->addLayout(placeRow, 1, 0, 1, 2);
    grid->addWidget(buddyLabel(tr("文件夹(&F)"), folderList), 2, 0);
    grid->addWidget(buddyLabel(tr("关卡(&L)"), levelList), 2, 1);
    grid->addWidget(folderList, 3, 0);
    grid->addWidget(levelList, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->addWidget(problem, 4, 0, 1, 2);
    grid->addWidget(buttons, 5, 0, 1, 2);

    // Only these three widgets are watched, so eventFilter can take a widget that is neither
    // pathEdit nor folderList to be levelList.
    for (QWidget* widget : std::initializer_list<QWidget*>{pathEdit, folderList, levelList})
        widget->installEventFilter(this);
    connect(upButton, &QPushButton::clicked, this, &LevelChooser::goUp);
    connect(shippedButton, &QPushButton::clicked, this, [this] { showFolder(shippedLevels); });
    connect(ownButton, &QPushButton::clicked, this, [this] { showFolder(ownLevels); });
    connect(folderList, &QListWidget::itemDoubleClicked, this, &LevelChooser::openFolderItem);
    connect(levelList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // A null item means that no level is current. Accepting then would leave chosenPath empty, so
    // Open is disabled.
    connect(levelList, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) { buttons->button(QDialogButtonBox::Open)->setEnabled(item != nullptr); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void LevelChooser::setPlaces(const QByteArray& shipped, const QByteArray& own)
{
    shippedLevels = shipped;
    ownLevels = own;
}

bool LevelChooser::showFolder(const QByteArray& wanted, const QByteArray& selected)
{
    // Made absolute before it is stored, because goUp and chosenPath take `folder` apart and
    // extend it.
    const QByteArray path = absolutePath(wanted);
    QList<FolderEntry> entries;
    QString error;
    const bool listed = listLevelFolder(path, &entries, &error);
    // Set even when the listing failed, so that the path field names the folder the message is
    // about and goUp starts from there.
    folder = path;
    pathEdit->setText(QFile::decodeName(folder));
    // Marks the text as shown, not typed; goToTypedPath relies on this to reuse the bytes in
    // `folder`.
    pathEdit->setModified(false);
    // Both values go in through one arg call, so a folder name that itself contains "%2" is left
    // as it is.
    problem->setText(tr("无法打开文件夹“%1”：%2").arg(QFile::decodeName(folder), error));
    problem->setVisible(!listed);

    folderList->clear();
    levelList->clear();
    // Added for an unreadable folder too, which leaves a way out of it. The empty name is the mark
    // by which openFolderItem knows to go up.
    if (folder != "/")
        entryItem(folderList, tr(".. (上一级)"), QByteArray());
    for (const FolderEntry& entry : entries) {
        QListWidgetItem* item = entryItem(entry.isFolder ? folderList : levelList, QFile::decodeName(entry.name), entry.name);
        if (!entry.isFolder && entry.name == selected)
            levelList->setCurrentItem(item);
    }
    // Without a match for `selected` the first level becomes current, so Enter works at once.
    if (!levelList->currentItem() && levelList->count() > 0)
        levelList->setCurrentRow(0);
    // Set here as well as in the signal handler: a list that was empty and stays empty reports no
    // change of its current item.
    buttons->button(QDialogButtonBox::Open)->setEnabled(levelList->currentItem() != nullptr);
    if (levelList->count() > 0)
        levelList->setFocus();
    else
        folderList->setFocus();
    if (folderList->count() > 0 && !folderList->currentItem())
        folderList->setCurrentRow(0);
    return listed;
}

QByteArray LevelChooser::chosenPath() const
{
    const QListWidgetItem* item = levelList->currentItem();
    return item ? joinPath(folder, item->data(NAME_ROLE).toByteArray()) : QByteArray();
}

void LevelChooser::goUp()
{
    if (folder == "/")
        return;
    // Taken before showFolder, which replaces `folder`. Going up from /a/b shows /a with the row
    // "b" current; if that row is not listed, the choice showFolder made stands.
    const QByteArray left = lastName(folder);
    showFolder(folderOf(folder));
    // The folder just left is where the user stands in the folder list.
    for (int row = 0; row < folderList->count(); ++row) {
        if (folderList->item(row)->data(NAME_ROLE).toByteArray() == left) {
            folderList->setCurrentRow(row);
            folderList->setFocus();
        }
    }
}

void LevelChooser::openFolderItem(QListWidgetItem* item)
{
    if (!item)
        return;
    // Copied out first, because showFolder clears the list and thereby deletes the item.
    const QByteArray name = item->data(NAME_ROLE).toByteArray();
    if (name.isEmpty())
        goUp();
    else
        showFolder(joinPath(folder, name));
}

void LevelChooser::goToTypedPath()
{
    QByteArray typed = QFile::encodeName(pathEdit->text().trimmed());
    // A path that was shown, not typed, keeps its own bytes.
    if (!pathEdit->isModified() || typed.isEmpty())
        typed = folder;
    // "/a/b//" becomes "/a/b", and "/" alone is kept. With a trailing slash left on, folderOf
    // would only drop the slash and goUp would stay in the same folder.
    while (typed.size() > 1 && typed.endsWith('/'))
        typed.chop(1);
    showFolder(typed);
}

// Enter opens the folder or chooses the level in the list that has the
// focus, or goes to the typed path; Backspace and Alt+Up go up from the
// lists. These keys are taken here, before the dialog would press a button.
bool LevelChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Backspace has to go on deleting characters in the path field, so there only Alt+Up goes up.
    const bool up = (key->key() == Qt::Key_Backspace && watched != pathEdit)
        || (key->key() == Qt::Key_Up && key->modifiers() == Qt::AltModifier);
    if (up) {
        goUp();
        return true;
    }
    if (!enter)
        return QDialog::eventFilter(watched, event);
    if (watched == pathEdit)
        goToTypedPath();
    else if (watched == folderList)
        openFolderItem(folderList->currentItem());
    else if (levelList->currentItem())
        accept();
    // Enter is consumed even when no level is current, so it does not travel on to the dialog.
    return true;
}
