// An English user's session: the pipe-clamp recommendation's preview is
// titled with the document's name (it read "Vorschau - pontix_IF_RE"), the
// statics PDF is saved through a dialog titled for the save and carries its
// subject in English (it read "Pontix Statik PDF export"), and after the
// switch to German no English text is left on the statics screen (it kept
// "Project -untitled-" and the automatic save's mark "Save").
#include "Journey.h"
#include "JourneyBuild.h"
#include "TextLookup.h"
#include "TextStore.h"

#include <set>

namespace {

// One entry of the document properties as pdfinfo reads them.
QString pdf_info(const QString& pdf, const QString& key)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished(60000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const auto m = QRegularExpression(QStringLiteral("(?:^|\\n)") + key + QStringLiteral(":\\s*([^\\n]*)")).match(out);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// Texts of the English list that German never writes: an English word left
// on screen after the switch is one of them.
std::set<QString> english_only_texts()
{
    LookupContext en, de;
    en.store = de.store = &program_text_store();
    en.ui_language = 1;
    de.ui_language = 0;
    std::set<QString> german, english;
    // Every row of the store, up to its last.
    for (int n = 1;; ++n) {
        QString g, e;
        try {
            g = journey::plain(lookup_text(de, n, 0)).trimmed();
            e = journey::plain(lookup_text(en, n, 0)).trimmed();
        } catch (const std::exception&) {
            break;
        }
        german.insert(g);
        if (e.size() >= 4 && e != g)
            english.insert(e);
    }
    for (const QString& g : german)
        english.erase(g);
    return english;
}

// Every caption, title and status text shown in the program's visible
// windows that is one of `texts`, with where it shows.
QStringList shown_among(const std::set<QString>& texts)
{
    QStringList found;
    const auto take = [&](QWidget* w, const QString& text) {
        const QString t = journey::plain(text).trimmed();
        if (texts.count(t))
            found << QStringLiteral("%1 \"%2\"").arg(w->objectName(), t);
    };
    for (QWidget* w : QApplication::allWidgets()) {
        if (!w->isVisible())
            continue;
        if (w->isWindow())
            take(w, w->windowTitle());
        if (auto* c = dynamic_cast<TControl*>(w))
            take(w, c->caption());
        if (auto* bar = dynamic_cast<TStatusBar*>(w)) {
            take(w, bar->simpleText());
            for (int i = 0; i < bar->panelCount(); ++i)
                take(w, bar->Panels(i)->text());
        }
    }
    found.removeDuplicates();
    return found;
}

}

class TestEnglishCaptions : public QObject {
    Q_OBJECT
private slots:
    void english_session()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("english_captions"), QStringLiteral("GB"), QStringLiteral("en_GB.UTF-8")));
            return;
        }
        journey::Journey j(QStringLiteral("english_captions"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QString work = journey::work_folder();
            const std::set<QString> english = english_only_texts();

            j.step(QStringLiteral("File > New: the untitled project"));
            j.choose_menu({QStringLiteral("File"), QStringLiteral("New")});
            j.settle(300);
            const QString name = j.read(QStringLiteral("Panel34"), main);
            j.check(name == QStringLiteral("Project -untitled-"), QStringLiteral("the project is named \"%1\"").arg(name));

            j.step(QStringLiteral("German chosen on the untitled statics screen, and back"));
            j.check(!shown_among(english).isEmpty(), QStringLiteral("no English text shows at the start"));
            journey::choose_language(j, QStringLiteral("Image_DE"));
            j.shot(QStringLiteral("untitled_after_switch"), main);
            const QStringList untitled = shown_among(english);
            j.check(untitled.isEmpty(), QStringLiteral("English after the switch: %1").arg(untitled.join(QStringLiteral("; "))));
            const QString renamed = j.read(QStringLiteral("Panel34"), main);
            j.check(renamed == QStringLiteral("Projekt -unbenannt-"), QStringLiteral("the project is named \"%1\"").arg(renamed));
            journey::choose_language(j, QStringLiteral("Image_EN"));

            j.step(QStringLiteral("the pipe-clamp recommendation"));
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton56")), main);
            QString previewTitle;
            j.answer_window(QStringLiteral("ReportPreview"), [&](QWidget* preview) {
                previewTitle = preview->windowTitle();
                j.shot(QStringLiteral("information_preview"), preview);
                j.click(QStringLiteral("CloseButton"), preview);
            });
            j.click(QStringLiteral("SpeedButton56"), main);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the preview"), 30000);
            j.check_answered();
            j.check(previewTitle == QStringLiteral("Preview - Pipe clamp recommendation"),
                    QStringLiteral("the preview is titled \"%1\"").arg(previewTitle));

            j.step(QStringLiteral("open and calculate the sample KH03"));
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton29")), main);
            journey::open_sample(j, QStringLiteral("SpeedButton29"));
            j.click(QStringLiteral("SpeedButton25"), main);
            j.settle_after_calculation();

            j.step(QStringLiteral("File > Save as PDF"));
            const QString pdf = work + QStringLiteral("/KH03.pdf");
            QString dialogTitle;
            j.answer_window(QStringLiteral("Drucken"), [&](QWidget* w) {
                dialogTitle = w->windowTitle();
                j.shot(QStringLiteral("pdf_dialog"), w);
                j.click(QStringLiteral("Button4"), w);
            });
            j.answer_message(QMessageBox::Yes);   // the sample is saved as the user's own first
            j.answer_file(work + QStringLiteral("/KH03.st2"));
            j.answer_file(pdf);
            j.choose_menu({QStringLiteral("File"), QStringLiteral("Save as PDF")});
            j.wait_for([&] { return QFileInfo(pdf).size() > 0 && !j.answers_pending(); }, QStringLiteral("the PDF"));
            j.check_answered();
            j.check(dialogTitle == QStringLiteral("Save as PDF"), QStringLiteral("the PDF's dialog is titled \"%1\"").arg(dialogTitle));
            // The document's properties in the document's language.
            const QString subject = pdf_info(pdf, QStringLiteral("Subject"));
            const QString title = pdf_info(pdf, QStringLiteral("Title"));
            j.check(subject == QStringLiteral("Pontix statics PDF export"), QStringLiteral("the PDF's subject is \"%1\"").arg(subject));
            j.check(title == QStringLiteral("KH03.st2.pdf"), QStringLiteral("the PDF's title is \"%1\"").arg(title));
            j.check(pdf_info(pdf, QStringLiteral("Keywords")).isEmpty(), QStringLiteral("the PDF carries keywords"));

            // Saved under a name, the construction is saved automatically: the
            // statics screen shows the mark within a second.
            j.step(QStringLiteral("the automatic save's mark"));
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.settle(1200);
            const QString mark = j.read(QStringLiteral("Panel61"), statics);
            j.check(mark == QStringLiteral("Save"), QStringLiteral("the automatic save's mark reads \"%1\"").arg(mark));

            j.step(QStringLiteral("the language switched to German"));
            j.check(!shown_among(english).isEmpty(), QStringLiteral("no English text shows before the switch"));
            journey::choose_language(j, QStringLiteral("Image_DE"));
            j.shot(QStringLiteral("statics_after_switch"), main);
            j.check(j.read(QStringLiteral("Panel61"), statics) == QStringLiteral("Speichern"),
                    QStringLiteral("the automatic save's mark reads \"%1\"").arg(j.read(QStringLiteral("Panel61"), statics)));
            const QStringList left = shown_among(english);
            j.check(left.isEmpty(), QStringLiteral("English after the switch: %1").arg(left.join(QStringLiteral("; "))));
        });
    }
};

PONTIX_TEST_MAIN(TestEnglishCaptions)
#include "tst_english_captions.moc"
