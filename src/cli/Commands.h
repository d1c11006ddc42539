#pragma once

#include "models/ModelFileManager.h"

#include <QStringList>

#include <stdexcept>

namespace quillmere::cli {

// A failure the user should read: one line, exit code 2, nothing stored changed.
class CliError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Each command takes its own arguments (after the command name) and writes its output to
// standard output.
void importPictures(ModelFileManager& store, const QStringList& files);
void listDocuments(ModelFileManager& store, const QStringList& arguments);
void showDocument(ModelFileManager& store, const QStringList& arguments);
void setValues(ModelFileManager& store, const QStringList& arguments);
void deleteDocument(ModelFileManager& store, const QStringList& arguments);
// set-artwork INDEX FILE, or set-artwork INDEX --delete
void setArtwork(ModelFileManager& store, const QStringList& arguments);
// compare INDEX ARTWORK [--align]: stores the artwork photo; with --align, places it where it
// lies on the reference and straightens it when the photo was taken at an angle.
void compareArtwork(ModelFileManager& store, const QStringList& arguments);
// Writes the document's processed picture as PNG: render INDEX -o OUT.png
void renderDocument(ModelFileManager& store, const QStringList& arguments);
void exportDocument(ModelFileManager& store, const QStringList& arguments);
// Lays a head guide on the face in the picture: fit-head INDEX [--guide simplification|proportions]
// [--face N]; prints the fitted yaw, pitch and roll in degrees.
void fitHead(ModelFileManager& store, const QStringList& arguments);

} // namespace quillmere::cli
