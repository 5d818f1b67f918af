#include "TextLookup.h"

#include "Classes.h"
#include "TextStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

// Average advance of the default 8-point dialog font, used only until the
// windows install a measurer on the real canvas.
constexpr int fallback_char_width = 6;

LanguageSources& sources()
{
    static LanguageSources s;
    return s;
}

std::unique_ptr<TextStore>& store_slot()
{
    static std::unique_ptr<TextStore> store;
    return store;
}

int fallback_width(const QString& text)
{
    return int(text.size()) * fallback_char_width;
}

QString row(const TextStore& store, int list, int n)
{
    if (n < 0 || n >= store.row_count(list))
        throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(n));
    return store.text(list, n);
}

QString padded(QString text, int width, const std::function<int(const QString&)>& measure)
{
    const auto& m = measure ? measure : std::function<int(const QString&)>(fallback_width);
    // A measurer that does not grow with blanks must not loop for ever: a
    // blank is at least one pixel wide, so width blanks always suffice.
    for (int added = 0; m(text) < width && added <= width; ++added)
        text += QLatin1Char(' ');
    return text;
}

}

void set_language_sources(const LanguageSources& s)
{
    sources() = s;
}

const LanguageSources& language_sources()
{
    return sources();
}

QString text_store_folder()
{
    QString own;
    if (QCoreApplication::instance()) {
        own = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Data/texts"));
        if (QFileInfo(own).isDir())
            return own;
    }
    const QString install = qEnvironmentVariable("PONTIX_INSTALL_DIR");
    if (!install.isEmpty())
        return QDir(install).filePath(QStringLiteral("Data/texts"));
    // The folder beside the program even when it is missing, so that the
    // refusal names it; never the working directory, whose lists would be
    // whatever lies where the program was started.
    return own;
}

void load_program_text_store(const QString& folder)
{
    // The store cannot report its own absence in the user's language.
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        throw TextStoreError(QStringLiteral("The program's texts were not found: they belong in the folder "
                                            "Data/texts beside the program file."));
    if (!QFileInfo(folder).isDir())
        throw TextStoreError(QStringLiteral("The program's texts were not found: the folder %1 is missing. "
                                            "Please install the program again.")
                                 .arg(QDir::toNativeSeparators(folder)));
    // German and English at once: the start page and every fallback show
    // them. Each other list is read when its language is first chosen.
    auto store = std::make_unique<TextStore>();
    store->open(folder, {TextStore::DE, TextStore::GB});
    store_slot() = std::move(store);
}

const TextStore& program_text_store()
{
    if (!store_slot())
        load_program_text_store(text_store_folder());
    return *store_slot();
}

int ui_language_list(int ui)
{
    static constexpr int lists[] = {TextStore::DE, TextStore::GB, TextStore::PL, TextStore::IT,
                                    TextStore::RU, TextStore::CZ, TextStore::FR, TextStore::LV,
                                    TextStore::HU, TextStore::SP, TextStore::SK, TextStore::SI};
    return ui >= 0 && ui < 12 ? lists[ui] : -1;
}

int reduced_set_list(int ui)
{
    switch (ui) {
    case 1: case 3: case 5: case 6: case 7: case 10: case 11: return TextStore::GB;
    case 2: return TextStore::PL;
    case 8: return TextStore::HU;
    case 9: return TextStore::SP;
    default: return TextStore::DE;
    }
}

int print_country_list(int country)
{
    static constexpr int lists[] = {TextStore::DE, TextStore::GB, TextStore::FR, TextStore::HU,
                                    TextStore::IT, TextStore::CZ, TextStore::NL, TextStore::SP,
                                    TextStore::PL, TextStore::GB, TextStore::NO, TextStore::GB,
                                    TextStore::PO, TextStore::GB, TextStore::RU, TextStore::LV,
                                    TextStore::SK, TextStore::SI};
    return country >= 0 && country < 18 ? lists[country] : -1;
}

QString ui_language_code(int ui)
{
    static constexpr const char* codes[] = {"de", "en", "pl", "it", "ru", "cs", "fr", "lv", "hu", "es", "sk", "sl"};
    return ui >= 0 && ui < 12 ? QString::fromLatin1(codes[ui]) : QString();
}

QString lookup_text(const LookupContext& c, int n, int mode)
{
    int list = -1;
    if (mode == 9)
        list = reduced_set_list(c.ui_language);
    else if (mode == 10)
        list = print_country_list(c.print_country);
    else
        list = ui_language_list(c.ui_language);
    QString text;
    if (list >= 0)
        text = row(*c.store, list, n);
    if (mode > 10)
        text = padded(text, mode, c.text_width);
    return text;
}

QString lookup_text(int n, int mode)
{
    const LanguageSources& s = sources();
    LookupContext c;
    c.store = &program_text_store();
    c.ui_language = s.ui_language ? s.ui_language() : -1;
    c.print_country = s.print_country ? s.print_country() : 0;
    c.text_width = s.text_width;
    return lookup_text(c, n, mode);
}
