/*
 * Turns a level into its file text and a PNG drawn from that same text, then writes the two side
 * by side. Text, pictures and PNG are all made in memory before the first write, so a refused
 * level or a missing bitmap leaves the folder untouched.
 */
#include "levelExport.h"

#include "fileAccess.h"
#include "imageFiles.h"
#include "levelPicture.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool pathExists(const QByteArray& path)
{
    // lstat does not follow links, so a dangling symbolic link also counts as something that is
    // there.
    struct stat status {};
    return lstat(path.constData(), &status) == 0;
}

} // namespace

ExportFiles exportFiles(const QByteArray& folder, const QByteArray& name)
{
    // Folder "/a" or "/a/" with name "x" gives "/a/x.peboMap" and "/a/x.png"; the root's slash is
    // not doubled either.
    const QByteArray base = (folder.endsWith('/') ? folder : folder + "/") + name;
    return ExportFiles{base + ".peboMap", base + ".png"};
}

bool exportReplaces(const ExportFiles& files)
{
    return pathExists(files.level) || pathExists(files.picture);
}

bool exportLevel(const QString& programFolder, const LevelDocument& level, const ExportFiles& files, QString* error)
{
    std::string text, refusal;
    if (levelDocumentText(level, &text, &refusal) != 0) {
        *error = QCoreApplication::translate("LevelExport", "不能导出：%1。").arg(QString::fromStdString(refusal));
        return false;
    }
    auto pictures = std::make_unique<ArtSet>();
    std::string missing;
    if (loadLevelPictureSet(QFile::encodeName(programFolder).toStdString(), pictures.get(), &missing) != 0) {
        *error = QCoreApplication::translate("LevelExport", "没有导出：程序文件夹里缺少图片“%1”，画不出关卡。").arg(QString::fromStdString(missing));
        return false;
    }
    Image picture;
    std::string png;
    // Drawing from the text instead of from `level` makes the picture show what the written file
    // says.
    if (drawLevelText(pictures.get(), text, &picture) != 0 || encodePng(&picture, &png) != 0) {
        *error = QCoreApplication::translate("LevelExport", "没有导出：画不出关卡的图片。");
        return false;
    }

    // The picture first: it can be drawn again, so when the level file then
    // fails, an older picture it replaced is no loss, while an older level
    // file of that name is never put at risk by a picture that fails.
    const bool pictureWasThere = pathExists(files.picture);
    QString reason;
    if (!writeWholeFile(files.picture, QByteArray::fromStdString(png), &reason)) {
        *error = QCoreApplication::translate("LevelExport", "没有导出“%1”：%2。").arg(shownPath(files.picture), reason);
        return false;
    }
    if (!writeWholeFile(files.level, QByteArray::fromStdString(text), &reason)) {
        // Only a picture this export created is taken away; one that replaced an older picture
        // stays, since the older one cannot be brought back.
        if (!pictureWasThere)
            unlink(files.picture.constData());
        *error = QCoreApplication::translate("LevelExport", "没有导出“%1”：%2。").arg(shownPath(files.level), reason);
        return false;
    }
    return true;
}
