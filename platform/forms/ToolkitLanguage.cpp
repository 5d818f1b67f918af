#include "ToolkitLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

struct Installed {
    QString language;
    std::unique_ptr<QTranslator> translator;
};

Installed& installed()
{
    static Installed i;
    return i;
}

}

QString toolkit_translations_folder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QString toolkit_language()
{
    return installed().language;
}

bool use_toolkit_language(const QString& language)
{
    Installed& i = installed();
    const QString wanted = language.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    if (wanted == i.language || !QCoreApplication::instance())
        return !i.language.isEmpty();
    if (i.translator) {
        QCoreApplication::removeTranslator(i.translator.get());
        i.translator.reset();
    }
    i.language.clear();
    if (wanted.isEmpty() || wanted == QLatin1String("en"))
        return false;
    // qtbase_xx.qm holds the widgets' and dialogs' texts.
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QStringLiteral("qtbase_") + wanted, toolkit_translations_folder()))
        return false;
    QCoreApplication::installTranslator(t.get());
    i.translator = std::move(t);
    i.language = wanted;
    return true;
}

bool use_toolkit_language_of_locale()
{
    return use_toolkit_language(QLocale::system().name());
}
