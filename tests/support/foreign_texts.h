#pragma once
// The store's texts of one language that another language writes
// differently: what a window in the other language must not show. Used
// by the planning program's language tests and journeys.
#include "TextLookup.h"
#include "TextStore.h"
#include "visible_texts.h"

#include <map>
#include <set>
#include <vector>

namespace pontix_test {

// Texts of the store in `from` whose text in `other` differs, by their plain
// form: the texts of the numbering and the program's own messages. A text
// that `other` writes too, as any of its texts ("Element", "Normal" in German
// and Polish), is no sign of the wrong language and is left out.
inline std::map<QString, int> texts_differing(int from, int other)
{
    LookupContext a_context, b_context;
    a_context.store = b_context.store = &program_text_store();
    a_context.ui_language = from;
    b_context.ui_language = other;
    std::vector<int> numbers;
    for (int n = 1; n <= TextStore::last_text; ++n)
        numbers.push_back(n);
    for (int n = 1200; n <= 1599; ++n)
        numbers.push_back(n);
    std::set<QString> written;
    for (int n : numbers)
        written.insert(plain_text(lookup_text(b_context, n, 0)));
    std::map<QString, int> texts;
    for (int n : numbers) {
        const QString a = plain_text(lookup_text(a_context, n, 0));
        const QString b = plain_text(lookup_text(b_context, n, 0));
        // Abbreviations in capitals ("HDPE", "PVC") are no words of a language.
        if (a.size() > 1 && a != b && !written.count(a) && a != a.toUpper())
            texts.emplace(a, n);
    }
    return texts;
}

// What a window in interface language `inUse` must not show: the German
// and the English texts of the store that its own list writes differently
// (the two languages every list was translated from). Left out: texts with
// no word of three letters ("q [kN/m]", "Fx"), which are notation, and
// English texts that the language in use writes itself as words of its own
// texts ("Structure", "Support", "Options" are French words too).
inline std::map<QString, int> texts_of_other_languages(int inUse)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    LookupContext own;
    own.store = &program_text_store();
    own.ui_language = inUse;
    QString ownTexts;
    for (int n = 1; n <= TextStore::last_text; ++n)
        ownTexts += plain_text(lookup_text(own, n, 0)) + QLatin1Char('\n');
    for (int n = 1200; n <= 1599; ++n)
        ownTexts += plain_text(lookup_text(own, n, 0)) + QLatin1Char('\n');
    const auto written_as_words = [&ownTexts](const QString& text) {
        for (qsizetype at = ownTexts.indexOf(text); at >= 0; at = ownTexts.indexOf(text, at + 1))
            if (whole_words_at(ownTexts, at, text.size()))
                return true;
        return false;
    };
    std::map<QString, int> texts;
    for (int from : {0, 1}) {
        if (from == inUse)
            continue;
        for (const auto& [text, n] : texts_differing(from, inUse))
            if (text.contains(word) && !(from == 1 && inUse != 0 && written_as_words(text)))
                texts.emplace(text, n);
    }
    return texts;
}

}
