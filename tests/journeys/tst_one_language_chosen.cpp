// English, Polish and French chosen with the flag button after a German
// start: no German text left on the planning program's screens, in its
// message boxes, the toolkit's dialogs and its two PDFs (see
// OneLanguage.h). One function per language: each walk takes about a
// minute.
#include "OneLanguage.h"

class TestOneLanguageChosen : public QObject {
    Q_OBJECT
private slots:
    void english_chosen()
    {
        one_language::run_row({"en_chosen", "de_DE.UTF-8", "Image_EN", 1}, QStringLiteral("one_language_chosen"));
    }
    void polish_chosen()
    {
        one_language::run_row({"pl_chosen", "de_DE.UTF-8", "Image_PL", 2}, QStringLiteral("one_language_chosen"));
    }
    void french_chosen()
    {
        one_language::run_row({"fr_chosen", "de_DE.UTF-8", "Image_FR", 6}, QStringLiteral("one_language_chosen"));
    }
};

PONTIX_TEST_MAIN(TestOneLanguageChosen)
#include "tst_one_language_chosen.moc"
