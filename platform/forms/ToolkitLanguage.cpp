/*
 * Keeps one translator installed for the whole application and remembers which language it serves.
 * A request is reduced to its bare lower-case language code; if that differs from the one in use,
 * the old translator goes first, and the new language is recorded only once its catalogue has
 * loaded, so the recorded language and the installed translator stay in step. Qt's text lookups
 * then ask the loaded catalogue before the program's own texts.
 */
#include "ToolkitLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// The toolkit's translation with the program's texts for its gaps.
class ToolkitTranslator : public QTranslator {
public:
    std::vector<ToolkitText> missing;

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        QString text = QTranslator::translate(context, source, disambiguation, n);
        if (!text.isEmpty() || !context || !source)
            return text;
        // The first entry with the same context and source wins; disambiguation and n play no part
        // here. An empty result lets Qt go on to its next translator or the source text.
        for (const ToolkitText& m : missing)
            if (qstrcmp(m.context, context) == 0 && qstrcmp(m.source, source) == 0)
                return m.text;
        return text;
    }
};

struct Installed {
    QString language;
    std::unique_ptr<ToolkitTranslator> translator;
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

bool use_toolkit_language(const QString& language, const std::vector<ToolkitText>& missing)
{
    Installed& i = installed();
    // Cuts at either separator, so "pt_BR" gives "pt" and "de-AT" gives "de".
    const QString wanted = language.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    // Without an application object nothing can be installed, so the language stays unrecorded and
    // a later call can still load it.
    if (wanted == i.language || !QCoreApplication::instance()) {
        if (i.translator)
            i.translator->missing = missing;
        return !i.language.isEmpty();
    }
    if (i.translator) {
        // Qt keeps only a plain pointer to the translator, so it is taken out before the object is
        // freed.
        QCoreApplication::removeTranslator(i.translator.get());
        i.translator.reset();
    }
    i.language.clear();
    if (wanted.isEmpty() || wanted == QLatin1String("en"))
        return false;
    // qtbase_xx.qm holds the widgets' and dialogs' texts.
    auto t = std::make_unique<ToolkitTranslator>();
    if (!t->load(QStringLiteral("qtbase_") + wanted, toolkit_translations_folder()))
        return false;
    t->missing = missing;
    QCoreApplication::installTranslator(t.get());
    // The move leaves the object at its address, so the pointer given to Qt stays valid.
    i.translator = std::move(t);
    i.language = wanted;
    return true;
}

bool use_toolkit_language_of_locale()
{
    return use_toolkit_language(QLocale::system().name());
}
