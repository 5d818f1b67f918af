// The toolkit's own texts (standard buttons, file and print dialogs) follow
// the interface language through the translations the system installs.
#include "ToolkitLanguage.h"
#include "testmain.h"

#include <QDialogButtonBox>
#include <QFileIconProvider>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The kind the file dialogs' list shows for a folder.
QString folder_kind()
{
    static QTemporaryDir dir;
    return QFileIconProvider().type(QFileInfo(dir.path()));
}

QString cancel_caption()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
}

}  // namespace

class TestToolkitLanguage : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { use_toolkit_language(QStringLiteral("en")); }

    /// Under a German interface the dialogs' buttons were English.
    void switches_with_the_interface_language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << "de" << true << "Abbrechen";
        QTest::newRow("German from a locale name") << "de_DE" << true << "Abbrechen";
        QTest::newRow("Polish") << "pl" << true << "Anuluj";
        QTest::newRow("English") << "en" << false << "Cancel";
        QTest::newRow("no translation installed") << "sl" << false << "Cancel";
        QTest::newRow("none chosen") << "" << false << "Cancel";
    }
    void switches_with_the_interface_language()
    {
        QFETCH(QString, language);
        QFETCH(bool, translated);
        QFETCH(QString, cancel);
        QVERIFY2(QFileInfo::exists(toolkit_translations_folder() + "/qtbase_de.qm"),
                 "Qt's translations are not installed (qt6-translations-l10n)");
        // From another language first: the switch replaces it.
        use_toolkit_language(QStringLiteral("fr"));
        QCOMPARE(use_toolkit_language(language), translated);
        QCOMPARE(cancel_caption(), cancel);
        QCOMPARE(toolkit_language().isEmpty(), !translated);
        // Asked again for the same language: nothing changes.
        QCOMPARE(use_toolkit_language(language), translated);
        QCOMPARE(cancel_caption(), cancel);
    }

    /// The save dialog asks before it replaces a file; under German the
    /// question was English.
    void overwrite_question_follows_the_interface_language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("question");
        QTest::newRow("German") << "de" << "Die Datei %1 existiert bereits.\nSoll sie überschrieben werden?";
        QTest::newRow("English") << "en" << "%1 already exists.\nDo you want to replace it?";
    }
    void overwrite_question_follows_the_interface_language()
    {
        QFETCH(QString, language);
        QFETCH(QString, question);
        use_toolkit_language(language);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
                 question);
    }

    /// Under French the file dialogs' list called every folder "Folder": the
    /// toolkit's translation leaves the list's kinds out, the program writes
    /// them; where the translation has its own (German), that one shows.
    void file_list_kinds_fill_the_gaps_data()
    {
        QTest::addColumn<QString>("first");      // a language in use before, or none
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("written");    // the program's word for a folder
        QTest::addColumn<QString>("shown");
        QTest::newRow("French") << "" << "fr" << "Dossier" << "Dossier";
        QTest::newRow("Polish after French") << "fr" << "pl" << "Katalog" << "Katalog";
        QTest::newRow("French again, now with the program's texts") << "fr" << "fr" << "Dossier" << "Dossier";
        QTest::newRow("German: the toolkit's own") << "" << "de" << "Ordner" << "Verzeichnis";
        QTest::newRow("English") << "" << "en" << "Folder" << "Folder";
    }
    void file_list_kinds_fill_the_gaps()
    {
        QFETCH(QString, first);
        QFETCH(QString, language);
        QFETCH(QString, written);
        QFETCH(QString, shown);
        if (!first.isEmpty())
            use_toolkit_language(first);
        use_toolkit_language(language, {{"QAbstractFileIconProvider", "Folder", written},
                                        {"QAbstractFileIconProvider", "Drive", QStringLiteral("-")}});
        QCOMPARE(folder_kind(), shown);
        // Any other text of the toolkit still comes from its translation.
        QCOMPARE(cancel_caption() == QLatin1String("Cancel"), language == QLatin1String("en"));
    }
};

PONTIX_TEST_MAIN(TestToolkitLanguage)
#include "tst_toolkit_language.moc"
