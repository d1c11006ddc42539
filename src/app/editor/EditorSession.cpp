/*
 * Ties one document to its store, its processed picture and the tab controllers. Switching tabs
 * moves the visible flag, and with it the document watching, from one controller to the next.
 * Saves run on request, on certain application states and at closing; exports are rendered anew
 * from the document each time.
 */
#include "editor/EditorSession.h"

#include "editor/MainScreenController.h"
#include "imaging/ExportFile.h"
#include "imaging/FlattenedExport.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quillmere::app {

EditorSession::EditorSession(ModelFileManager& store, DocumentPtr document, std::function<void()> onSaved,
                             QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_shell(store, std::move(document), std::move(onSaved))
    , m_picture(new ProcessedPicture(*m_shell.document(), this))
{
    // The order here is the tab order: index 0 is `valuesAndShapes`, which is also the first tab
    // shown.
    for (const ControlsType group : {ControlsType::valuesAndShapes, ControlsType::portrait, ControlsType::composition,
                                     ControlsType::adjust, ControlsType::compare})
        m_tabs.push_back(new MainScreenController(group, *this->document(), this));
    m_tabs[m_currentTab]->setVisible(true);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (TabShell::savesOn(state))
            save();
    });
}

EditorSession::~EditorSession() = default;

void EditorSession::setCurrentTab(int tab)
{
    if (m_currentTab == tab || tab < 0 || tab >= m_tabs.size())
        return;
    // The old tab stops watching before the new one starts, so two controllers never follow the
    // document at once.
    m_tabs[m_currentTab]->setVisible(false);
    m_currentTab = tab;
    m_tabs[m_currentTab]->setVisible(true);
    Q_EMIT currentTabChanged();
}

bool EditorSession::save()
{
    const bool written = m_shell.save();
    if (!written)
        Q_EMIT failed(tr("Your changes could not be saved (%1). What was stored before is kept.")
                          .arg(m_store.lastWriteError()));
    return written;
}

bool EditorSession::close()
{
    const bool written = save();
    // Drops the application state connection made in the constructor, whether or not the save
    // succeeded, so a later state change cannot write this document again.
    disconnect(qApp, nullptr, this, nullptr);
    return written;
}

QImage EditorSession::exportPicture()
{
    MainScreenViewModel& document = *m_shell.document();
    const QImage base = exportBasePicture(document);
    const SizeF display = document.galleryThumbnailDisplayImageSize();
    return renderFlattened(document, base, QSizeF(base.size()), QSizeF(display.width, display.height));
}

bool EditorSession::saveExportAs(const QUrl& file)
{
    // A URL that is not a local file has no file path, so its whole text is passed on.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    const QByteArray format = ExportFile::formatFor(path).value_or("png");
    const QImage picture = exportPicture();
    // Checked before writing, so an export without a picture leaves an existing file at that path
    // untouched.
    if (picture.isNull()) {
        Q_EMIT failed(tr("There is no picture to export."));
        return false;
    }
    // The result holds a value only on failure: the error text shown to the painter.
    if (const auto error = ExportFile::write(picture, path, format)) {
        Q_EMIT failed(tr("The picture could not be written to %1: %2").arg(path, *error));
        return false;
    }
    return true;
}

bool EditorSession::copyExport()
{
    const QImage picture = exportPicture();
    if (picture.isNull()) {
        Q_EMIT failed(tr("There is no picture to copy."));
        return false;
    }
    QGuiApplication::clipboard()->setImage(picture);
    return true;
}

} // namespace quillmere::app
