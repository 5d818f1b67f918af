// The user manual's variables: its frame (title page, running header and
// footer, contents) and the texts and pictures of its chapters. Every text
// is fetched in the manual language (the reduced set of the user-interface
// languages); the literal pieces are the same in every language.
#include "ReportVariables.h"

#include "Buttons.h"
#include "FrameParts.h"
#include "InfoBox.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "TextLookup.h"
#include "TextStore.h"
#include "Zelpl01.h"
#include "handbuch.h"

#include "Files.h"

#include <initializer_list>

namespace {

const QChar kManualLf = QLatin1Char('\n');
const QChar kManualTab = QLatin1Char('\t');

QString mt(int n)
{
    // A language without a manual of its own reads the English one; the
    // reduced set would give Russian users the German manual.
    if (ZelPlan && ZelPlan->BS_OF && ZelPlan->BS_OF->tag() == 4)
        return program_text_store().text(TextStore::GB, n);
    return lookup_text(n, 9);
}

QString mlf(int count = 1)
{
    return QString(count, kManualLf);
}

// The languages the manual names, as text numbers of their names.
enum class ManualLanguage {
    German = 1438, English, French, Polish, Russian, Czech, Hungarian, Spanish, Italian, Dutch, Norwegian,
    Portuguese,
    Slovak = 2109, Latvian, Slovenian
};

QString manual_language(ManualLanguage language)
{
    return mt(int(language));
}

QString manual_dashed_items_in_lines(std::initializer_list<ManualLanguage> languages)
{
    QStringList lines;
    for (const ManualLanguage language : languages)
        lines << QStringLiteral("- ") + manual_language(language);
    return lines.join(kManualLf);
}


bool manual_standard_edition()
{
    return ZelPlan && ZelPlan->SB_4S && ZelPlan->SB_4S->down();
}

bool manual_customer_edition()
{
    return ZelPlan && ZelPlan->SB_4C && ZelPlan->SB_4C->down();
}

// Each piece followed by LF LF: the columns of the manual whose lines stand
// beside each other.
QString manual_column(std::initializer_list<QString> items)
{
    QString s;
    for (const QString& item : items)
        s += item + mlf(2);
    return s;
}

QString manual_step(int step)
{
    return mt(820) + QLatin1Char(' ') + QString::number(step);
}

// The shipped picture B.qxr copied once into the data folder as B.png; a
// copy made before stays, so a picture is copied once and then reused.
QString manual_picture(const ReportCall& call, const QString& base)
{
    const QString target = call.data_file(base + QStringLiteral(".png"));
    if (!file_exists(target))
        copy_file_quiet(call.shipped_file(base + QStringLiteral(".qxr")), target);
    return target;
}

// The maker's name in the footer and on the title page.
const char* const kManualMaker = "Zelmor Befestigungstechnik GmbH";
// The commands of the installation chapter, the same in every language.
const char* const kManualBuild = "cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release\ncmake --build build --target programs";
const char* const kManualInstall = "cmake --install build --prefix /usr/local";
// The support contact block; lines 7 and 8 stand beside the labels "Telefon"
// and "eMail" of the block before it.
const char* const kManualSupport[] = {
    "Zelmor Befestigungstechnik GmbH", "", "Technischer Support", "Beispielweg 1", "10999 Musterstadt",
    "Deutschland", "+49 30 000000-10", "support@example.com",
};
// The two beam brackets of the frame system, the smaller first.
const char* const kManualBracketSmall = "TKO 100";
const char* const kManualBracketLarge = "TKO 120";

void add_manual_frame(ReportBranchTable& t)
{
    t.add(QStringLiteral("handbuch"), [](ReportCall& c) { c.set(mt(786)); });
    t.add(QStringLiteral("kv"), [](ReportCall& c) {
        c.W.clear();
        if (manual_standard_edition())
            c.W = QStringLiteral("Pontix");
        if (manual_customer_edition())
            c.W = QStringLiteral("Ovrik");
        c.set(c.W);
    });
    t.add(QStringLiteral("ausgabe"), [](ReportCall& c) {
        const QString version = InfoBox && InfoBox->Label4 ? InfoBox->Label4->caption() : QString();
        // Its own row: 787 "Ausgabe" is the converter's output column, a
        // different word in every other language.
        c.set(mt(1546) + QLatin1Char(' ') + version);
    });
    t.add(QStringLiteral("k_zeile"), [](ReportCall& c) { c.set(mt(786) + QStringLiteral(" Pontix")); });
    // The maker's owner on the title page, under the maker's name.
    t.add(QStringLiteral("inhaber"), [](ReportCall& c) { c.set(mt(1303) + QStringLiteral(": Z. Mustermann")); });
    t.add(QStringLiteral("f_zeile"), [](ReportCall& c) { c.set(QString::fromLatin1(kManualMaker)); });
    t.add(QStringLiteral("seite"), [](ReportCall& c) { c.set(mt(49)); });
    t.add(QStringLiteral("inhalt"), [](ReportCall& c) { c.set(mt(789)); });
    // The chapters are counted without a gap: the manual has no quick guide
    // (text 795), and a reader looking for its chapter 6 found none.
    t.add(QStringLiteral("verzeichnis"), [](ReportCall& c) {
        const std::pair<const char*, int> entries[] = {
            {"  1 ", 790}, {"  2 ", 791}, {"  3 ", 792}, {"  4 ", 793}, {"  5 ", 794},
            {"  6 ", 796}, {"  7 ", 797}, {"  8 ", 798}, {"  9 ", 314}, {"10 ", 93},
        };
        QString s;
        for (const auto& [prefix, text] : entries)
            s += QString::fromLatin1(prefix) + kManualTab + QLatin1Char(' ') + mt(text) + mlf(2);
        if (manual_standard_edition())
            s += QStringLiteral("11 ") + kManualTab + QStringLiteral(" Pontix ") + mt(129) + mlf(2);
        c.set(s);
    });
}

void add_manual_chapters_1_to_7(ReportBranchTable& t)
{
    const std::pair<const char*, std::pair<const char*, int>> headings[] = {
        {"u001", {"1.   ", 790}}, {"u002", {"2.   ", 791}}, {"u003", {"3.   ", 792}},
        {"u004", {"4.   ", 793}}, {"u005", {"5.   ", 794}}, {"u007", {"6.   ", 796}},
    };
    for (const auto& [name, heading] : headings) {
        const QString prefix = QString::fromLatin1(heading.first);
        const int text = heading.second;
        t.add(QString::fromLatin1(name), [prefix, text](ReportCall& c) { c.set(prefix + mt(text)); });
    }
    t.add(QStringLiteral("text001"), [](ReportCall& c) { c.set(mt(1592) + QLatin1Char('.')); });
    // No update server exists for this system: the chapter says so instead
    // of naming an installer to download.
    t.add(QStringLiteral("text002"), [](ReportCall& c) { c.set(mt(1590) + mlf(2) + mt(805)); });
    t.add(QStringLiteral("text003"), [](ReportCall& c) { c.set(mlf(6) + mt(258) + mlf() + mt(77) + mlf(2)); });
    t.add(QStringLiteral("text004"), [](ReportCall& c) {
        QString s;
        for (const char* line : kManualSupport)
            s += QString::fromLatin1(line) + mlf();
        c.set(s);
    });
    t.add(QStringLiteral("text006"), [](ReportCall& c) {
        c.set(mt(1593) + mlf());
    });
    t.add(QStringLiteral("text007"), [](ReportCall& c) { c.set(mt(807)); });
    t.add(QStringLiteral("text008"), [](ReportCall& c) {
        c.set(QStringLiteral("8,0 ") + mt(810) + mlf() + QStringLiteral("50 ") + mt(811) + mlf() + mt(812) + mlf()
              + QStringLiteral("24 ") + mt(813) + mlf());
    });
    t.add(QStringLiteral("text009"), [](ReportCall& c) { c.set(mlf()); });
    t.add(QStringLiteral("text010"), [](ReportCall& c) { c.set(handbuch ? handbuch->notice() : QString()); });
    t.add(QStringLiteral("text011"), [](ReportCall& c) {
        c.set(mt(1594) + mlf(2) + QString::fromLatin1(kManualInstall) + mlf(2) + mt(1595) + mlf());
    });
    t.add(QStringLiteral("text012"), [](ReportCall& c) {
        c.set(manual_step(1) + mlf(2) + mt(1596) + mlf(2) + QString::fromLatin1(kManualBuild) + mlf());
    });
    t.add(QStringLiteral("text013"), [](ReportCall& c) { c.set(mt(820) + QStringLiteral(" 2 ") + mlf(2) + mt(793) + mlf()); });
    t.add(QStringLiteral("text014"), [](ReportCall& c) {
        c.set(manual_step(3) + mlf(2) + mt(1597) + mlf(2) + QString::fromLatin1(kManualInstall) + mlf());
    });
    t.add(QStringLiteral("text015"), [](ReportCall& c) { c.set(manual_step(4) + mlf(2) + mt(1598) + mlf()); });
    t.add(QStringLiteral("text016"), [](ReportCall& c) { c.set(mt(824) + mlf()); });
    t.add(QStringLiteral("text020"), [](ReportCall& c) { c.set(mt(828) + mlf(2)); });
    t.add(QStringLiteral("text021"), [](ReportCall& c) {
        c.set(mt(829) + mlf(2) + mt(830) + mlf(2) + mt(831) + mlf(2) + mt(832) + mlf(2));
    });
    t.add(QStringLiteral("text022"), [](ReportCall& c) {
        QString e;
        if (manual_standard_edition())
            e = QStringLiteral("=   100 m") + mlf(2);
        if (manual_customer_edition())
            e = QStringLiteral("=   6 m") + mlf(2);
        c.set(e + QStringLiteral("=   50") + mlf(2) + QStringLiteral("=   50") + mlf(2) + QStringLiteral("=   1") + mlf());
    });
    t.add(QStringLiteral("text023"), [](ReportCall& c) { c.set(mt(120) + mlf()); });
    t.add(QStringLiteral("text024"), [](ReportCall& c) { c.set(mt(146) + mlf(3) + mt(355) + mlf()); });
    t.add(QStringLiteral("text025"), [](ReportCall& c) { c.set(mt(214) + mlf() + mt(163) + mlf(2) + mt(290) + mlf()); });
    t.add(QStringLiteral("text026"), [](ReportCall& c) {
        c.set(QStringLiteral("1 ") + mt(147) + mlf() + QStringLiteral("2 ") + mt(146) + mlf(2) + mt(833) + mlf());
    });
}

// Variables that answer one text of the store each.
void add_manual_single_texts(ReportBranchTable& t, std::initializer_list<std::pair<const char*, int>> texts)
{
    for (const auto& [name, n] : texts) {
        const int text = n;
        t.add(QString::fromLatin1(name), [text](ReportCall& c) { c.set(mt(text)); });
    }
}

void add_manual_chapter_8(ReportBranchTable& t)
{
    t.add(QStringLiteral("u008"), [](ReportCall& c) { c.set(QStringLiteral("7.   ") + mt(797)); });
    t.add(QStringLiteral("text027"), [](ReportCall& c) { c.set(mt(834) + mlf()); });
    // Also a statics row name; standing later in the chain, this answer wins,
    // in the user-interface language.
    t.add(QStringLiteral("Koordinaten"), [](ReportCall& c) { c.set(lookup_text(145, 0)); });
    add_manual_single_texts(t, {{"text028", 145}, {"text029", 62}, {"text030", 239}, {"text031", 93},
                                {"text032", 314}, {"text034", 342}, {"text035", 835}, {"text037", 666},
                                {"text053", 252}, {"text055", 615}, {"text056", 617}, {"text057", 856},
                                {"text058", 168}, {"text060", 865}, {"text061", 187}, {"text062", 302}});
    t.add(QStringLiteral("text033"), [](ReportCall& c) {
        c.W.clear();
        if (manual_standard_edition())
            c.W = mt(129) + QStringLiteral(" + ") + mt(343);
        if (manual_customer_edition())
            c.W = mt(343);
        c.set(c.W);
    });
    t.add(QStringLiteral("text036"), [](ReportCall& c) { c.set(mlf() + QLatin1Char(' ') + mt(836)); });
    t.add(QStringLiteral("text038"), [](ReportCall& c) { c.set(mt(837) + QLatin1Char('.')); });
    t.add(QStringLiteral("image140301"), [](ReportCall& c) {
        QString base;
        if (manual_standard_edition())
            base = QStringLiteral("S1_11_01");
        if (manual_customer_edition())
            base = QStringLiteral("S1_11_01C");
        c.set(base.isEmpty() ? QString() : manual_picture(c, base));
    });
    t.add(QStringLiteral("text039"), [](ReportCall& c) { c.set(mt(846) + QLatin1Char('.') + mlf()); });

    // The construction kinds of the design preselection; the customer
    // edition offers others.
    const auto rail_rod = [] { return mt(109) + QStringLiteral(" + ") + mt(185); };
    struct KindRow {
        const char* name;
        int standard;
        int customer;  // 0: the joined rod and rail text, -1: empty
    };
    const KindRow kinds[] = {
        {"text043", 841, 839}, {"text044", 838, 840}, {"text045", 842, 0}, {"text046", 840, 0},
        {"text047", 839, 844}, {"text048", 843, -1},  {"text049", 844, -1}, {"text050", 845, -1},
    };
    for (const KindRow& k : kinds) {
        const KindRow row = k;
        t.add(QString::fromLatin1(row.name), [row, rail_rod](ReportCall& c) {
            c.W = mt(row.standard);
            if (manual_customer_edition())
                c.W = row.customer > 0 ? mt(row.customer) : row.customer == 0 ? rail_rod() : QString();
            c.set(c.W);
        });
    }

    t.add(QStringLiteral("text040"), [](ReportCall& c) { c.set(mt(847) + QLatin1Char('.') + mlf(2) + mt(848)); });
    t.add(QStringLiteral("text041"), [](ReportCall& c) {
        c.set(mt(8) + mlf(2) + mt(849) + QLatin1Char('.') + mlf() + mt(850) + QLatin1Char('.'));
    });
    t.add(QStringLiteral("text042"), [](ReportCall& c) {
        c.set(mt(851) + QLatin1Char('.') + mlf() + mt(852) + QLatin1Char('.'));
    });
    const std::pair<const char*, int> pictureRuns[] = {{"0130", 9}, {"0140", 6}, {"0150", 11}};
    for (const auto& [stem, count] : pictureRuns) {
        for (int i = 1; i <= count; ++i) {
            const QString digits = QString::number(i).rightJustified(2, QLatin1Char('0'));
            // "image01301" shows "S1_13_01": the chapter's page and the picture's number.
            const QString name = QStringLiteral("image") + QString::fromLatin1(stem).left(3) + digits;
            const QString base = QStringLiteral("S1_") + QString::fromLatin1(stem).mid(1, 2) + QLatin1Char('_') + digits;
            t.add(name, [base](ReportCall& c) { c.set(manual_picture(c, base)); });
        }
    }
    t.add(QStringLiteral("text051"), [](ReportCall& c) {
        c.set(mt(703) + QLatin1Char(' ') + frame_parts::kProfile80 + QLatin1Char(' ') + mt(853) + mlf()
              + QStringLiteral("H = 80 mm") + mlf() + QStringLiteral("B = 80 mm"));
    });
    t.add(QStringLiteral("text052"), [](ReportCall& c) {
        c.set(mt(702) + QLatin1Char(' ') + QString::fromLatin1(kManualBracketSmall) + mlf() + mt(702) + QLatin1Char(' ')
              + QString::fromLatin1(kManualBracketLarge) + mlf());
    });
    t.add(QStringLiteral("text054"), [](ReportCall& c) { c.set(mt(854) + mlf(2) + mt(855)); });
    t.add(QStringLiteral("text059"), [](ReportCall& c) {
        c.set(mt(1300).arg(mt(56)) + mlf(2)
              + mt(857) + mlf(2)
              + mt(698) + mlf()
              + QStringLiteral("- ") + mt(858) + mlf()
              + QStringLiteral("- ") + mt(860) + QStringLiteral(" \u201e") + mt(580) + QStringLiteral("\u201c ") + mt(861) + mlf()
              + QStringLiteral("- ") + mt(859) + mlf(2)
              + mt(784) + mlf()
              + QStringLiteral("- ") + mt(862) + mlf(2)
              + mt(863) + mlf()
              + QStringLiteral("- ") + mt(864) + mlf());
    });
    t.add(QStringLiteral("text063"), [](ReportCall& c) { c.set(mt(764) + QLatin1Char(' ') + lookup_text(988, 0)); });
    t.add(QStringLiteral("text064"), [](ReportCall& c) {
        c.set(mt(845) + mlf(2) + mt(96) + mlf(2) + QStringLiteral("- 30 - 60 - 90 - 120 - ") + mlf());
    });
    t.add(QStringLiteral("text065"), [](ReportCall& c) {
        QString s = mt(866) + mlf(2);
        // The interface languages the language choice offers, in its order.
        for (const ManualLanguage language :
             {ManualLanguage::German, ManualLanguage::English, ManualLanguage::Italian, ManualLanguage::Polish,
              ManualLanguage::Russian, ManualLanguage::Slovak, ManualLanguage::Czech, ManualLanguage::French,
              ManualLanguage::Spanish, ManualLanguage::Latvian, ManualLanguage::Hungarian, ManualLanguage::Slovenian})
            s += manual_language(language) + mlf();
        c.set(s);
    });
    t.add(QStringLiteral("text066"), [](ReportCall& c) { c.set(mt(423) + QStringLiteral(" - EUROCODE 3")); });
    t.add(QStringLiteral("text067"), [](ReportCall& c) { c.set(mt(867) + mlf()); });
    t.add(QStringLiteral("text068"), [](ReportCall& c) { c.set(mt(868) + mlf()); });
}

QString manual_dashed_items(std::initializer_list<QString> items)
{
    QString s;
    for (const QString& item : items)
        s += QStringLiteral("- ") + item + mlf(2);
    return s;
}

void add_manual_chapter_9(ReportBranchTable& t)
{
    t.add(QStringLiteral("u009"), [](ReportCall& c) { c.set(QStringLiteral("8.   ") + mt(798)); });
    add_manual_single_texts(t, {{"text078", 55},  {"text069", 327}, {"text070", 869}, {"text071", 328},
                                {"text072", 870}, {"text073", 329}, {"text075", 330}, {"text077", 876},
                                {"text018_1", 877}, {"text081", 236}, {"text083", 68}, {"text085", 331},
                                {"text086", 881}, {"text087", 332}, {"text088", 883}, {"text089", 333},
                                {"text091", 637}, {"text092", 338}, {"text093", 884}, {"text094", 338},
                                {"text098", 889}, {"text099", 890}, {"text102", 339}, {"text104", 32},
                                {"text105", 896}, {"text106", 340}, {"text107", 633}, {"text108", 311},
                                {"text109", 334}, {"text117", 341}, {"text118", 902}, {"text126", 343},
                                {"text127", 911}, {"text128", 344}, {"text129", 785}});
    t.add(QStringLiteral("text074"), [](ReportCall& c) { c.set(mt(329) + QStringLiteral(" ( *.stk ) ") + mt(871)); });
    t.add(QStringLiteral("text076"), [](ReportCall& c) {
        c.set(mt(872) + mlf() + QStringLiteral("- ") + mt(873) + mlf() + QStringLiteral("- ") + mt(874) + mlf()
              + QStringLiteral("- ") + mt(875));
    });
    // The print languages the print dialog's country choice offers, each
    // once, in two columns in the order of its flags.
    t.add(QStringLiteral("text079"), [](ReportCall& c) {
        c.set(manual_dashed_items_in_lines({ManualLanguage::German, ManualLanguage::English, ManualLanguage::French,
                                            ManualLanguage::Hungarian, ManualLanguage::Latvian, ManualLanguage::Italian,
                                            ManualLanguage::Russian, ManualLanguage::Dutch}));
    });
    t.add(QStringLiteral("text080"), [](ReportCall& c) {
        c.set(manual_dashed_items_in_lines({ManualLanguage::Spanish, ManualLanguage::Slovak, ManualLanguage::Polish,
                                            ManualLanguage::Portuguese, ManualLanguage::Norwegian, ManualLanguage::Czech,
                                            ManualLanguage::Slovenian}));
    });
    t.add(QStringLiteral("text082"), [](ReportCall& c) {
        c.set(mt(878) + mlf(2) + mt(879) + mlf() + QStringLiteral("( ") + mt(1302)
              + QStringLiteral(" ~/Test Pontix/ttt_st2.pdf )"));
    });
    t.add(QStringLiteral("text084"), [](ReportCall& c) { c.set(mt(878) + mlf(2) + mt(880)); });
    t.add(QStringLiteral("text090"), [](ReportCall& c) { c.set(mt(333) + QStringLiteral(" (Pontix)")); });
    t.add(QStringLiteral("text095"), [](ReportCall& c) { c.set(mt(338) + QStringLiteral(" Pontix")); });
    t.add(QStringLiteral("text096"), [](ReportCall& c) {
        // The settings window offers no window design here (its panel stays
        // hidden), so the manual names neither it nor the system it needed.
        c.set(manual_dashed_items({mt(572), mt(573) + QLatin1Char(' ') + mt(185), mt(800), mt(682)}));
    });
    t.add(QStringLiteral("text097"), [](ReportCall& c) {
        c.set(manual_column({mt(885), mt(885), mt(886), mt(888)}));
    });
    t.add(QStringLiteral("text100"), [](ReportCall& c) {
        c.set(manual_dashed_items({mt(575), mt(765), mt(543), mt(781), mt(278)}));
    });
    t.add(QStringLiteral("text101"), [](ReportCall& c) {
        c.set(manual_column({mt(891), mt(892), mt(893), mt(894), mt(895)}));
    });
    t.add(QStringLiteral("text103"), [](ReportCall& c) { c.set(mt(1301).arg(mt(332))); });
    for (int i = 0; i < 7; ++i) {
        const int text = 897 + i;
        t.add(QStringLiteral("text%1").arg(110 + i), [text](ReportCall& c) { c.set(mt(text)); });
        const int bookText = 904 + i;
        t.add(QStringLiteral("text%1").arg(119 + i), [bookText](ReportCall& c) { c.set(mt(bookText)); });
    }
}

void add_manual_chapters_10_to_12(ReportBranchTable& t)
{
    t.add(QStringLiteral("u010"), [](ReportCall& c) { c.set(QStringLiteral("9.   ") + mt(314)); });
    const std::pair<const char*, int> steps[] = {{"text130", 1}, {"text132", 2}, {"text134", 3},
                                                 {"text137", 4}, {"text140", 5}, {"text143", 6}};
    for (const auto& [name, step] : steps) {
        const int s = step;
        t.add(QString::fromLatin1(name), [s](ReportCall& c) { c.set(manual_step(s)); });
    }
    add_manual_single_texts(t, {{"text131", 62},  {"text133", 2112}, {"text135", 913}, {"text136", 914},
                                {"text138", 915}, {"text139", 916}, {"text141", 917}, {"text142", 918},
                                {"text144", 919}, {"text145", 920}, {"text146", 12},  {"text148", 148},
                                {"text151", 266}, {"text152", 21},  {"text155", 50}});

    t.add(QStringLiteral("u011"), [](ReportCall& c) { c.set(QStringLiteral("10.   ") + mt(93)); });
    t.add(QStringLiteral("text147"), [](ReportCall& c) {
        c.set(mt(921) + QStringLiteral(". ") + mt(922) + QLatin1Char('.'));
    });
    const auto steel_c = [] { return QStringLiteral("C-") + mt(725); };
    t.add(QStringLiteral("text149"), [steel_c](ReportCall& c) {
        c.set(manual_column({mt(483), mt(485), mt(487), mt(396), mt(487), mt(544), QStringLiteral("HDPE"),
                             QStringLiteral("PE"), QStringLiteral("PP"), mt(545), mt(547), mt(486), steel_c()}));
    });
    t.add(QStringLiteral("text150"), [](ReportCall& c) {
        c.set(mlf(2) + manual_column({QStringLiteral("DIN 2448 (EN 10220)"), QStringLiteral("DIN 2458 (EN 10220)"),
                                      QStringLiteral("DIN 2440 (EN 10255)"), QStringLiteral("DIN 24151"),
                                      QStringLiteral("DIN EN 1057"), mt(548), mt(545), mt(549),
                                      mt(546) + QStringLiteral(" 3, DIN 8062"),
                                      mt(546) + QStringLiteral(" 5, DIN 8062-PN1"), QStringLiteral("DIN 2463"),
                                      QStringLiteral("DIN EN 10305")}));
    });
    t.add(QStringLiteral("text153"), [steel_c](ReportCall& c) {
        c.set(manual_column({mt(483), mt(485), mt(487), mt(396), mt(487), mt(486), steel_c()}));
    });
    t.add(QStringLiteral("text154"), [](ReportCall& c) {
        c.set(mlf(2) + manual_column({QStringLiteral("DIN 2448 (EN 10220)"), QStringLiteral("DIN 2458 (EN 10220)"),
                                      QStringLiteral("DIN 2440 (EN 10255)"), QStringLiteral("DIN 24151"),
                                      QStringLiteral("DIN 2463"), QStringLiteral("DIN EN 10305")}));
    });
    t.add(QStringLiteral("text156"), [steel_c](ReportCall& c) {
        c.set(manual_column({mt(483), mt(485), mt(487), mt(396), steel_c()}));
    });
    t.add(QStringLiteral("text157"), [](ReportCall& c) {
        c.set(mlf(2) + manual_column({QStringLiteral("DIN 2448 (EN 10220)"), QStringLiteral("DIN 2458 (EN 10220)"),
                                      QStringLiteral("DIN 2440 (EN 10255)"), QStringLiteral("DIN EN 10305")}));
    });
    t.add(QStringLiteral("u012"), [](ReportCall& c) { c.set(QStringLiteral("11.   Pontix ") + mt(129)); });
}

}  // namespace

void add_manual_branches(ReportBranchTable& table)
{
    add_manual_frame(table);
    add_manual_chapters_1_to_7(table);
    add_manual_chapter_8(table);
    add_manual_chapter_9(table);
    add_manual_chapters_10_to_12(table);
}
