/*
 * Gives Qt the organisation name, application name and version; the version comes from the macro
 * QUILLMERE_VERSION, which must be a string literal.
 */
#include "models/AppIdentity.h"

#include <QCoreApplication>

namespace quillmere {

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmere"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillmere"));
    QCoreApplication::setApplicationVersion(applicationVersion());
}

QString applicationVersion()
{
    return QStringLiteral(QUILLMERE_VERSION);
}

} // namespace quillmere
