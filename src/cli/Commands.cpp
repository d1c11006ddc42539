/*
 * Carries out the command line's operations on the stored picture collection, one function per
 * command. Arguments are checked first, then documentAt() loads the collection and picks a
 * document, and commands that change it save it through CollectionActions. Problems end in fail(),
 * which throws a CliError, so a command either returns normally or leaves by exception. Where a
 * command replaces artwork, new files are written before the save and removed if it fails, while
 * old files go after it succeeds. That order keeps the stored collection from naming a file that
 * has been deleted.
 */
#include "Commands.h"

#include "adjust/ArtworkAlignment.h"
#include "facefit/FaceFitter.h"
#include "imaging/StraightenArtwork.h"

#include "imaging/ExportFile.h"
#include "imaging/FlattenedExport.h"
#include "models/PictureFiles.h"
#include "screens/CollectionActions.h"
#include "screens/CollectionListing.h"
#include "screens/EffectMenu.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

#include <cmath>
#include <iostream>

namespace quillmere::cli {

namespace {

void printLine(const QString& line)
{
    std::cout << line.toStdString() << '\n';
}

// Marked noreturn so that callers need no return after it; exportFormat() ends with this call.
[[noreturn]] void fail(const QString& message)
{
    throw CliError(message.toStdString());
}

QList<DocumentPtr> loadCollection(ModelFileManager& store)
{
    auto collection = store.load();
    // An unreadable collection stops the command here, before anything could be saved over it.
    // Other states pass on the documents they came with.
    if (collection.state == ModelFileManager::CollectionState::unreadable)
        fail(QStringLiteral("the collection file cannot be read: ") + collection.error);
    return collection.documents;
}

// Indexes count from 0, so a collection of 3 takes 0 to 2 and an empty one takes none. Text such
// as "1.5" is refused as not an index, while "-1" is a number but has no document.
qsizetype parseIndex(const QString& text, qsizetype count)
{
    bool ok = false;
    const qlonglong index = text.toLongLong(&ok);
    if (!ok)
        fail(QStringLiteral("not a document index: ") + text);
    if (index < 0 || index >= count)
        fail(QStringLiteral("no document at index %1 (the collection holds %2)").arg(index).arg(count));
    return index;
}

// Looks at the first argument alone, so commands with a fixed argument count check it themselves.
// The usage text is that of the calling command.
DocumentPtr documentAt(ModelFileManager& store, const QStringList& arguments, const char* usage)
{
    if (arguments.size() < 1)
        fail(QStringLiteral("usage: quillmere-cli ") + QLatin1String(usage));
    const QList<DocumentPtr> documents = loadCollection(store);
    return documents[parseIndex(arguments.first(), documents.size())];
}

// Runs work queued on the main thread, such as the hand rebuild after a change of the
// number of values.
void settleDeferredWork()
{
    // Commands call this between changing a document and saving it. Otherwise the save could
    // happen before the queued work had updated the document.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Removes the documents of an import that failed part way, newest first, each with its
// files once the collection no longer lists it. Returns how many could not be removed:
// those stay in the collection, whole.
qsizetype takeBack(ModelFileManager& store, const QList<DocumentPtr>& stored)
{
    qsizetype kept = 0;
    // A document that cannot be removed is counted and the loop goes on, so one failure does not
    // keep the earlier ones from being taken back.
    for (auto document = stored.rbegin(); document != stored.rend(); ++document) {
        if (!CollectionActions::deleteFromGallery(store, **document))
            ++kept;
    }
    return kept;
}

} // namespace

void importPictures(ModelFileManager& store, const QStringList& files)
{
    if (files.isEmpty())
        fail(QStringLiteral("usage: quillmere-cli import FILE..."));
    // Every file is checked before anything is stored, so a bad file changes nothing.
    for (const QString& file : files) {
        // The picture read here is dropped again and read a second time when it is stored, so a
        // long batch does not hold all its pictures in memory.
        QString refusal;
        if (PictureFiles::read(file, &refusal).isNull())
            fail(QStringLiteral("not a readable picture: %1 (%2)").arg(file, refusal));
    }

    // Each picture is saved on its own, holding the collection lock for that save only, so
    // the application (or another import) waits for one picture at most, never for the
    // whole batch. A failure takes back the pictures this import stored before it.
    QList<DocumentPtr> stored;
    // Output is held back until every picture is stored, so a failed import prints no indexes of
    // pictures it has taken back.
    QStringList lines;
    for (const QString& file : files) {
        DocumentPtr document = MainScreenViewModel::create(PictureFiles::read(file), store.folders());
        // A document without an image means that its copy did not reach the documents folder, so
        // saving is not tried.
        const bool copied = !document->image().isNull();
        const auto index = copied ? CollectionActions::saveFromEditing(store, *document) : std::nullopt;
        if (!index) {
            // The reason is put together before the clean-up, because the deletions below use the
            // same store and could replace its last error.
            const QString reason =
                copied ? store.lastWriteError()
                       : QStringLiteral("its copy could not be written: ")
                             + PictureFiles::writeFailureReason(store.folders().documents);
            // This document did not get into the collection, so its files are deleted directly.
            // The ones before it are listed and go through takeBack().
            document->deleteFiles();
            const qsizetype kept = takeBack(store, stored);
            fail(QStringLiteral("could not store %1 in the collection at %2: %3%4")
                     .arg(file, store.folders().documents, reason,
                          kept == 0 ? QString()
                                    : QStringLiteral("; %1 picture(s) stored before it could not be taken back")
                                          .arg(kept)));
        }
        stored.push_back(document);
        lines.push_back(QString::number(*index) + QLatin1Char(' ') + document->imageFileName());
    }
    for (const QString& line : lines)
        printLine(line);
}

void listDocuments(ModelFileManager& store, const QStringList& arguments)
{
    // Matches just the single argument --json; anything else that is not empty is refused below.
    const bool asJson = arguments == QStringList{QStringLiteral("--json")};
    if (!arguments.isEmpty() && !asJson)
        fail(QStringLiteral("usage: quillmere-cli list [--json]"));
    if (!asJson) {
        // The listing reads only what it prints; a file it cannot vouch for is loaded in
        // full below, which lists it or says why it cannot be read.
        if (const auto listed = listCollectionFile(store.fileURL())) {
            // Prints the same fields as the full listing at the end: index, image file name, then
            // effect ids, separated by spaces. The two loops must stay alike, since which one runs
            // depends on the file.
            for (qsizetype i = 0; i < listed->size(); ++i) {
                QStringList fields{QString::number(i), (*listed)[i].imageFileName};
                fields += (*listed)[i].effectIds;
                printLine(fields.join(QLatin1Char(' ')));
            }
            return;
        }
    }
    const QList<DocumentPtr> documents = loadCollection(store);
    if (asJson) {
        // Starts as an array rather than a null value, so an empty collection prints as [].
        Json array = Json::array();
        for (const DocumentPtr& document : documents)
            array.push_back(document->toJson());
        std::cout << array.dump() << '\n';
        return;
    }
    for (qsizetype i = 0; i < documents.size(); ++i) {
        QStringList fields{QString::number(i), documents[i]->imageFileName()};
        fields += enabledEffectIds(*documents[i]);
        printLine(fields.join(QLatin1Char(' ')));
    }
}

void showDocument(ModelFileManager& store, const QStringList& arguments)
{
    // documentAt() would accept extra arguments, so the exact count is checked here.
    if (arguments.size() != 1)
        fail(QStringLiteral("usage: quillmere-cli show INDEX"));
    std::cout << documentAt(store, arguments, "show INDEX")->toJson().dump() << '\n';
}

void setValues(ModelFileManager& store, const QStringList& arguments)
{
    if (arguments.size() < 2)
        fail(QStringLiteral("usage: quillmere-cli set INDEX PATH=VALUE..."));
    DocumentPtr document = documentAt(store, arguments, "set INDEX PATH=VALUE...");
    // The assignments change the document in memory, one after another, and the save comes after
    // the last. If the third of three is refused, the first two are not stored either.
    for (const QString& assignment : arguments.mid(1)) {
        // The first equals sign divides the assignment, so the value may contain more of them:
        // a.b="x=y" has the path a.b and the value "x=y". A position of -1 means no sign and 0
        // means an empty path; both are refused.
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        if (equals <= 0)
            fail(QStringLiteral("expected PATH=VALUE: ") + assignment);
        const QString path = assignment.left(equals);
        const QStringList keys = path.split(QLatin1Char('.'));
        // A path is exactly two keys, as in a.b; both a and a.b.c are refused.
        if (keys.size() != 2)
            fail(QStringLiteral("unknown path: ") + path);
        Json value;
        try {
            // The value must be JSON, so text needs its own quotes, while 3 and true stand as they
            // are.
            value = Json::parse(assignment.mid(equals + 1).toStdString());
        } catch (const std::exception&) {
            fail(QStringLiteral("not a JSON value for %1: %2").arg(path, assignment.mid(equals + 1)));
        }
        try {
            // A false result means that the path is unknown; a value that does not suit a known
            // path arrives as a DecodeError.
            if (!document->setStoredValue(keys[0].toStdString(), keys[1].toStdString(), value))
                fail(QStringLiteral("unknown path: ") + path);
            // Numbers that drive work are read within bounds; asked for outright, a
            // number beyond them is refused rather than quietly changed.
            const Json stored = document->toJson()[keys[0].toStdString()][keys[1].toStdString()];
            // The value is read back to see whether it was kept. If a field's upper bound is 12
            // and 20 is asked for, the stored 12 differs and is reported as the nearest allowed.
            // Values that are not numbers skip this check.
            if (value.is_number() && stored != value)
                fail(QStringLiteral("invalid value for %1: %2 is out of range (the nearest allowed is %3)")
                         .arg(path, assignment.mid(equals + 1), QString::fromStdString(stored.dump())));
        } catch (const DecodeError& error) {
            fail(QStringLiteral("invalid value for %1: %2").arg(path, QString::fromStdString(error.description())));
        }
    }
    // Must come before the save, so that changes which follow from the new values are stored with
    // them.
    settleDeferredWork();
    if (!CollectionActions::saveFromEditing(store, *document))
        fail(QStringLiteral("could not write the collection at %1: %2").arg(store.fileURL(), store.lastWriteError()));
}

void deleteDocument(ModelFileManager& store, const QStringList& arguments)
{
    if (arguments.size() != 1)
        fail(QStringLiteral("usage: quillmere-cli delete INDEX"));
    DocumentPtr document = documentAt(store, arguments, "delete INDEX");
    // The save and the removal of the document are one step here, so a failure has nothing to take
    // back in this function.
    if (!CollectionActions::deleteFromGallery(store, *document))
        fail(QStringLiteral("could not write the collection at %1: %2").arg(store.fileURL(), store.lastWriteError()));
}

void setArtwork(ModelFileManager& store, const QStringList& arguments)
{
    constexpr const char* usage = "set-artwork INDEX FILE | set-artwork INDEX --delete";
    if (arguments.size() != 2)
        fail(QStringLiteral("usage: quillmere-cli ") + QLatin1String(usage));
    // A file that is really called --delete has to be given with a folder, such as ./--delete.
    const bool remove = arguments[1] == QLatin1String("--delete");
    QImage picture;
    // The picture is read before the collection is loaded, so a bad file ends the command with no
    // document touched.
    if (!remove) {
        QString refusal;
        picture = PictureFiles::read(arguments[1], &refusal);
        if (picture.isNull())
            fail(QStringLiteral("not a readable picture: %1 (%2)").arg(arguments[1], refusal));
    }
    DocumentPtr document = documentAt(store, arguments, usage);
    const std::optional<QString> previous = document->artworkFileName();
    // Asking to delete artwork that is not there counts as success, and nothing is saved.
    if (remove && !previous)
        return; // nothing to delete

    // The previous artwork's file goes only once the collection no longer names it, so a
    // failed save leaves the stored document and its files as they were.
    document->setArtworkFileName(std::nullopt);
    document->setArtworkToCompareImage(remove ? std::nullopt : std::optional<QImage>(picture));
    // The file name is chosen while the image is being set, so it is read back from the document.
    // The path may still be missing, which is why the name and the path are both optional.
    const std::optional<QString> written = document->artworkFileName();
    const auto writtenPath = written ? document->folders().documentFile(*written) : std::nullopt;
    // Removes the new file alone; without a new file it does nothing.
    const auto takeBackWritten = [&] {
        if (writtenPath)
            PictureFiles::remove(*writtenPath);
    };
    // A name in the document does not prove that the file was written, so the disk is checked
    // before the collection may refer to it.
    if (!remove && (!writtenPath || !QFileInfo::exists(*writtenPath))) {
        takeBackWritten();
        fail(QStringLiteral("could not store the artwork in %1: %2")
                 .arg(store.folders().documents, PictureFiles::writeFailureReason(store.folders().documents)));
    }
    if (!CollectionActions::saveFromEditing(store, *document)) {
        takeBackWritten();
        fail(QStringLiteral("could not write the collection at %1: %2").arg(store.fileURL(), store.lastWriteError()));
    }
    if (previous) {
        if (const auto path = document->folders().documentFile(*previous))
            PictureFiles::remove(*path);
    }
}

void compareArtwork(ModelFileManager& store, const QStringList& arguments)
{
    constexpr const char* usage = "compare INDEX ARTWORK [--align]";
    QStringList positional;
    bool align = false;
    // The option may stand anywhere among the arguments. A second --align or any other argument
    // that starts with a dash is refused.
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--align") && !align)
            align = true;
        else if (!argument.startsWith(QLatin1Char('-')))
            positional.push_back(argument);
        else
            fail(QStringLiteral("usage: quillmere-cli ") + QLatin1String(usage));
    }
    if (positional.size() != 2)
        fail(QStringLiteral("usage: quillmere-cli ") + QLatin1String(usage));
    QString refusal;
    const QImage picture = PictureFiles::read(positional[1], &refusal);
    if (picture.isNull())
        fail(QStringLiteral("not a readable picture: %1 (%2)").arg(positional[1], refusal));
    DocumentPtr document = documentAt(store, {positional[0]}, usage);
    CompareModel& compare = *document->compareModel();

    // The previous artwork's files go only once the collection no longer names them, so a
    // failed save leaves the stored document and its files as they were.
    const std::optional<QString> previous = document->artworkFileName();
    // Two files can be in use: the artwork shown and the original kept beside a straightened one.
    // Both names are noted before they are cleared, as they are needed after the save.
    const std::optional<QString> previousOriginal = compare.originalArtworkFileName();
    document->setArtworkFileName(std::nullopt);
    compare.setOriginalArtworkFileName(std::nullopt);
    document->setArtworkToCompareImage(picture);
    QStringList written;
    // Collects the names of files this command has made, without repeats. It is called again after
    // straightening, which can bring in another name.
    const auto remember = [&] {
        for (const auto& name : {document->artworkFileName(), compare.originalArtworkFileName()})
            if (name && !written.contains(*name))
                written.push_back(*name);
    };
    // The list is captured by reference, so names remembered later are removed as well.
    const auto takeBackWritten = [&] {
        for (const QString& name : written)
            if (const auto path = document->folders().documentFile(name))
                PictureFiles::remove(*path);
    };
    remember();
    const auto writtenPath = document->artworkFileName() ? document->folders().documentFile(*document->artworkFileName())
                                                         : std::nullopt;
    // Checked before aligning, so the long work is not begun for artwork that could not be stored.
    if (!writtenPath || !QFileInfo::exists(*writtenPath)) {
        takeBackWritten();
        fail(QStringLiteral("could not store the artwork in %1: %2")
                 .arg(store.folders().documents, PictureFiles::writeFailureReason(store.folders().documents)));
    }

    if (align) {
        const QImage reference = document->image();
        if (reference.isNull()) {
            takeBackWritten();
            fail(QStringLiteral("the picture of document %1 cannot be read").arg(positional[0]));
        }
        const AlignmentResult result = alignArtwork(reference, picture);
        if (!result.alignment) {
            // Failing to align is not an error: the reason is printed and the artwork is still
            // saved, without an alignment.
            std::cout << result.failure.toStdString() << '\n';
        } else {
            const ArtworkAlignment& fit = *result.alignment;
            // Both sizes are in pixels of their own picture, the reference first and the artwork
            // second.
            ArtworkAlignmentActions::applyAlignment(*document, fit, QSizeF(reference.size()), QSizeF(picture.size()));
            const QRectF r = fit.placedRect;
            std::cout << QStringLiteral("aligned: %1 agreeing matches of %2; the artwork covers x %3…%4, y %5…%6 of the "
                                        "reference's pixels")
                             .arg(fit.inliers)
                             .arg(fit.matches)
                             .arg(r.left(), 0, 'f', 0)
                             .arg(r.right(), 0, 'f', 0)
                             .arg(r.top(), 0, 'f', 0)
                             .arg(r.bottom(), 0, 'f', 0)
                             .toStdString()
                      << '\n';
            // Straightening is an extra step on top of the alignment. If the image comes out null
            // or cannot be stored, the aligned photo is kept and nothing more is printed.
            if (fit.needsStraightening) {
                const QImage straightened = straightenArtwork(picture, fit.homography, reference.size());
                if (!straightened.isNull() && ArtworkAlignmentActions::storeStraightened(*document, straightened)) {
                    // Adds the straightened file to the list, so that it is also removed if the
                    // save fails and spared by the clean-up at the end.
                    remember();
                    std::cout << QStringLiteral("straightened: the photo was off by up to %1 pixels at an angle; "
                                                "the photo as taken is kept")
                                     .arg(fit.departure, 0, 'f', 0)
                                     .toStdString()
                              << '\n';
                }
            }
        }
    }
    if (!CollectionActions::saveFromEditing(store, *document)) {
        takeBackWritten();
        fail(QStringLiteral("could not write the collection at %1: %2").arg(store.fileURL(), store.lastWriteError()));
    }
    // A name can be both old and new; deleting it would remove a file that the saved document
    // uses, so names in the written list are skipped.
    for (const auto& name : {previous, previousOriginal}) {
        if (name && !written.contains(*name)) {
            if (const auto path = document->folders().documentFile(*name))
                PictureFiles::remove(*path);
        }
    }
}

namespace {

// "WxH" with two finite sizes of 0 or more, e.g. "390x520" or "390.5x520".
QSizeF parseDisplaySize(const QString& text)
{
    // Text that does not split into exactly two parts, such as "390" or "1x2x3", leaves both flags
    // false and is refused with the same message as a bad number.
    const QStringList parts = text.split(QLatin1Char('x'));
    bool okWidth = false;
    bool okHeight = false;
    const double width = parts.size() == 2 ? parts[0].toDouble(&okWidth) : 0;
    const double height = parts.size() == 2 ? parts[1].toDouble(&okHeight) : 0;
    if (!okWidth || !okHeight || !std::isfinite(width) || !std::isfinite(height) || width < 0 || height < 0)
        fail(QStringLiteral("not a display size (WxH): ") + text);
    return {width, height};
}

// The picture format for an output file, from its extension.
QByteArray exportFormat(const QString& path)
{
    // Told from the name alone, so a wrong extension can be refused before the collection is
    // loaded.
    if (const auto format = ExportFile::formatFor(path))
        return *format;
    fail(QStringLiteral("the output must end in .png or .jpg: ") + path);
}

} // namespace

void exportDocument(ModelFileManager& store, const QStringList& arguments)
{
    constexpr const char* usage = "export INDEX -o OUT [--display WxH]";
    std::optional<QString> indexText;
    std::optional<QString> output;
    // Stays 0 by 0 when --display is not given, and goes to the renderer like that.
    QSizeF display(0, 0);
    // An option that takes a value moves the index past it, so the value is not read as an
    // argument of its own and may begin with a dash. An option at the very end has no value and
    // falls through to the usage message. A second -o is refused, while for --display the last one
    // counts.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("-o") && hasValue && !output)
            output = arguments[++i];
        else if (argument == QLatin1String("--display") && hasValue)
            display = parseDisplaySize(arguments[++i]);
        else if (!argument.startsWith(QLatin1Char('-')) && !indexText)
            indexText = argument;
        else
            fail(QStringLiteral("usage: quillmere-cli ") + QLatin1String(usage));
    }
    if (!indexText || !output || output->isEmpty())
        fail(QStringLiteral("usage: quillmere-cli ") + QLatin1String(usage));
    const QByteArray format = exportFormat(*output);

    DocumentPtr document = documentAt(store, {*indexText}, usage);
    const QImage picture = exportBasePicture(*document);
    if (picture.isNull())
        fail(QStringLiteral("the picture of document %1 cannot be read").arg(*indexText));
    // The result is made at the picture's own pixel size; the display size is passed separately.
    const QImage flattened = renderFlattened(*document, picture, QSizeF(picture.size()), display);

    // The writer returns a text when it fails and nothing on success.
    if (const auto error = ExportFile::write(flattened, *output, format))
        fail(QStringLiteral("cannot write %1: %2").arg(*output, *error));
}

void renderDocument(ModelFileManager& store, const QStringList& arguments)
{
    constexpr const char* usage = "render INDEX -o OUT.png";
    // The order is fixed here, unlike in export: the index, then -o, then the file.
    if (arguments.size() != 3 || arguments[1] != QLatin1String("-o"))
        fail(QStringLiteral("usage: quillmere-cli ") + QLatin1String(usage));
    DocumentPtr document = documentAt(store, arguments, usage);
    const QImage processed = document->processedImage();
    if (processed.isNull())
        fail(QStringLiteral("the picture of document %1 cannot be read: ").arg(arguments[0]) + document->imageFileName());
    // Written whole or not at all, so a failure never leaves half a picture behind.
    // Unbuffered, so a failed write reaches the writer before commit() renames the file.
    const QString& path = arguments[2];
    QSaveFile file(path);
    // The format is set to PNG whatever the file's extension is.
    QImageWriter writer(&file, "png");
    // The steps run from left to right and stop at the first failure. If commit() is not reached,
    // QSaveFile throws away what was written and an existing file stays. The message comes from
    // the image writer if it recorded an error, and otherwise from the file, which covers a failed
    // open or commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writer.write(processed) || !file.commit())
        fail(QStringLiteral("could not write %1: %2")
                 .arg(path, writer.error() != QImageWriter::UnknownError ? writer.errorString() : file.errorString()));
}

void fitHead(ModelFileManager& store, const QStringList& arguments)
{
    constexpr const char* usage = "fit-head INDEX [--guide simplification|proportions] [--face N]";
    std::optional<QString> indexText;
    auto guide = facefit::HeadGuide::simplification;
    // Faces are counted from 1 on the command line and from 0 in the job, so --face 2 runs with 1.
    // Without the option the largest face is used.
    int face = 1;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--guide") && hasValue) {
            const QString& name = arguments[++i];
            if (name == QLatin1String("simplification"))
                guide = facefit::HeadGuide::simplification;
            else if (name == QLatin1String("proportions"))
                guide = facefit::HeadGuide::proportions;
            else
                fail(QStringLiteral("unknown guide: %1 (simplification or proportions)").arg(name));
        } else if (argument == QLatin1String("--face") && hasValue) {
            bool ok = false;
            face = arguments[++i].toInt(&ok);
            // Refuses 0 and negative numbers, which would turn into a negative index below.
            if (!ok || face < 1)
                fail(QStringLiteral("not a face number (1 is the largest): ") + arguments[i]);
        } else if (!argument.startsWith(QLatin1Char('-')) && !indexText) {
            indexText = argument;
        } else {
            fail(QStringLiteral("usage: quillmere-cli ") + QLatin1String(usage));
        }
    }
    if (!indexText)
        fail(QStringLiteral("usage: quillmere-cli ") + QLatin1String(usage));

    DocumentPtr document = documentAt(store, {*indexText}, usage);
    // The job is made from the document and run without changing it here; the fit is applied
    // afterwards, once there is one.
    facefit::FaceFitJob job = facefit::FaceFitJob::from(*document, guide);
    const facefit::FaceFitResult result = job.run(face - 1);
    if (!result.fit)
        fail(result.message);
    facefit::applyFit(*document, guide, *result.fit);
    // Lets queued work that follows from the fit finish before the document is saved.
    settleDeferredWork();
    if (!CollectionActions::saveFromEditing(store, *document))
        fail(QStringLiteral("could not write the collection at %1: %2").arg(store.fileURL(), store.lastWriteError()));
    // Printed after the save, to one decimal, so angles on the output mean that the fit was
    // stored.
    const facefit::PoseAngles& angles = result.fit->angles;
    printLine(QStringLiteral("yaw %1 pitch %2 roll %3")
                  .arg(angles.yaw, 0, 'f', 1)
                  .arg(angles.pitch, 0, 'f', 1)
                  .arg(angles.roll, 0, 'f', 1));
}

} // namespace quillmere::cli
