// English, Polish and French chosen with the flag button after a German
// start: no text of German or of the language before on the planning
// program's screens, in its message boxes, the toolkit's dialogs and its
// two PDFs (see OneLanguage.h).
#include "OneLanguage.h"

class TestOneLanguageChosen : public QObject {
    Q_OBJECT
private slots:
    void no_text_of_another_language_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("language");
        QTest::newRow("en_chosen") << QStringLiteral("Image_EN") << 1;
        QTest::newRow("pl_chosen") << QStringLiteral("Image_PL") << 2;
        QTest::newRow("fr_chosen") << QStringLiteral("Image_FR") << 6;
    }

    /// After the switch by the flags, German texts left on the screens.
    void no_text_of_another_language()
    {
        QFETCH(QString, flag);
        QFETCH(int, language);
        const QByteArray tag = QTest::currentDataTag();
        const QByteArray f = flag.toLatin1();
        one_language::run_row({tag.constData(), "de_DE.UTF-8", f.constData(), language},
                              QStringLiteral("one_language_chosen"));
    }
};

PONTIX_TEST_MAIN(TestOneLanguageChosen)
#include "tst_one_language_chosen.moc"
