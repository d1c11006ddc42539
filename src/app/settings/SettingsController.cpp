/*
 * Supplies the settings screen with texts and links drawn from the build's values and the embedded
 * pages. A link that fails its check becomes an empty URL, which is also what hides its row, so
 * the check and the visibility cannot disagree.
 */
#include "settings/SettingsController.h"

#include "models/AppIdentity.h"
#include "settings/BuildInfo.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QUrlQuery>

namespace quillmere::app {

SettingsController::SettingsController(QObject* parent)
    : QObject(parent)
{
}

QString SettingsController::versionText()
{
    return QStringLiteral("v%1 - %2").arg(applicationVersion(), BuildInfo::buildNumber());
}

QUrl SettingsController::surveyUrl()
{
    const QUrl url(BuildInfo::surveyUrl(), QUrl::StrictMode);
    // QUrl stores the scheme in lower case, so an address written with HTTPS passes too.
    const bool web = url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
    return web ? url : QUrl();
}

QUrl SettingsController::contactUrl()
{
    const QString address = BuildInfo::contactAddress().trimmed();
    if (address.isEmpty() || !address.contains(QLatin1Char('@')))
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // A mail link has no host: the address is the path, and the subject follows as the query.
    url.setPath(address);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("About Quillmere App"));
    url.setQuery(query);
    return url;
}

QString SettingsController::termsText()
{
    return page(QStringLiteral("terms"));
}

QString SettingsController::privacyText()
{
    return page(QStringLiteral("privacy"));
}

void SettingsController::open(const QUrl& url)
{
    if (url.isValid() && !url.isEmpty())
        QDesktopServices::openUrl(url);
}

QString SettingsController::page(const QString& name)
{
    // The translation names its own language: the French file translates "en" as "fr".
    const QString language = QCoreApplication::translate("Pages", "en");
    // With "terms" and "fr", terms.fr.md is tried first, then terms.en.md. Without a translation
    // both paths are the same.
    for (const QString& path : {QStringLiteral(":/pages/%1.%2.md").arg(name, language),
                                QStringLiteral(":/pages/%1.en.md").arg(name)}) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            return QString::fromUtf8(file.readAll());
    }
    // Neither page could be opened, so the text is empty.
    return {};
}

} // namespace quillmere::app
