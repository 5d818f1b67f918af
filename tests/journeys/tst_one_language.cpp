// Under English, Polish and French, each chosen by the locale the program
// starts under, and under German for the pictures beside them: no text of
// another language on the planning program's screens, in its message
// boxes, the toolkit's dialogs and its two PDFs (see OneLanguage.h). One
// function per language: each walk takes about a minute.
#include "OneLanguage.h"

class TestOneLanguage : public QObject {
    Q_OBJECT
private slots:
    /// German texts on English screens, in the toolkit's dialogs, the PDFs.
    void english() { one_language::run_row({"en", "en_GB.UTF-8", nullptr, 1}, QStringLiteral("one_language")); }
    /// German and English texts on Polish screens.
    void polish() { one_language::run_row({"pl", "pl_PL.UTF-8", nullptr, 2}, QStringLiteral("one_language")); }
    /// German and English texts on French screens.
    void french() { one_language::run_row({"fr", "fr_FR.UTF-8", nullptr, 6}, QStringLiteral("one_language")); }
    /// English texts on German screens.
    void german() { one_language::run_row({"de", "de_DE.UTF-8", nullptr, 0}, QStringLiteral("one_language")); }
};

PONTIX_TEST_MAIN(TestOneLanguage)
#include "tst_one_language.moc"
