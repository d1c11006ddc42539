#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqml.h>

namespace quillmere::app {

// What the settings screen shows and opens: the version text, the survey and contact
// addresses the build was given (a row without an address is not shown), and the terms
// and privacy pages that ship with the program, in the user's language.
class SettingsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString versionText READ versionText CONSTANT FINAL)
    Q_PROPERTY(QUrl surveyUrl READ surveyUrl CONSTANT FINAL)
    Q_PROPERTY(QUrl contactUrl READ contactUrl CONSTANT FINAL)
    Q_PROPERTY(bool showsSurvey READ showsSurvey CONSTANT FINAL)
    Q_PROPERTY(bool showsContact READ showsContact CONSTANT FINAL)
    Q_PROPERTY(QString termsText READ termsText CONSTANT FINAL)
    Q_PROPERTY(QString privacyText READ privacyText CONSTANT FINAL)

public:
    explicit SettingsController(QObject* parent = nullptr);

    // "v1.2.3 - 45": the version, then the build number.
    static QString versionText();
    // Only web addresses are opened; anything else the build was given reads as none.
    static QUrl surveyUrl();
    // A mail link to the contact address with the usual subject; none without an address.
    static QUrl contactUrl();
    static bool showsSurvey() { return !surveyUrl().isEmpty(); }
    static bool showsContact() { return !contactUrl().isEmpty(); }
    static QString termsText();
    static QString privacyText();

    // Opens a link in the system's browser or mail program; a failure is ignored.
    Q_INVOKABLE void open(const QUrl& url);

    // A page shipped with the program ("terms", "privacy") in the language of the loaded
    // translation, English otherwise.
    static QString page(const QString& name);
};

} // namespace quillmere::app
