#pragma once

#include "models/MainScreenViewModel.h"

#include <QByteArray>
#include <QImage>

#include <memory>
#include <optional>

namespace quillmere {

// What the gallery asks the editing screens to open: a picture to make a new document
// from, or a stored document.
class NavigationTarget
{
public:
    enum class Kind { image, mainScreenViewModel };

    static NavigationTarget image(QImage picture);
    static NavigationTarget mainScreenViewModel(DocumentPtr document);

    Kind kind() const { return m_kind; }
    const QImage& picture() const { return m_picture; }
    const DocumentPtr& document() const { return m_document; }

    // "image-<hash of the PNG encoding>" or "mainScreenViewModel-<hash of the document>".
    QString id() const;
    std::size_t hash() const;

    friend bool operator==(const NavigationTarget& a, const NavigationTarget& b);

private:
    NavigationTarget() = default;
    std::optional<QByteArray> pngEncoding() const;

    Kind m_kind = Kind::image;
    QImage m_picture;
    DocumentPtr m_document;
};

} // namespace quillmere
