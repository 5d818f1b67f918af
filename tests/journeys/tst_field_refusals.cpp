// A refused entry leaves its field as it was, on a German desktop: the line
// load's q "0.5" is refused as soon as the field is left and q and F show
// again what they held (they turned into 0,000 and 0,00 without a word, and
// a refusal at "Übernehmen" put in a q of 1 that nobody typed); q "0,5"
// stays 0,5 when the field is left (the key's release in F worked it back
// from F's rounding to 0,502); the force dialog opened by a click on the
// drawing says nothing before a force is typed, and a refused force leaves
// the field at its 0, which "Übernehmen" then refuses in turn instead of
// placing 1 kN; an anchor's empty x is refused in the words of its own field.
#include "JourneyBuild.h"

namespace field_refusals {

using journey::Journey;

// Every message box is answered as the user answers it (OK; "No" where the
// program asks whether to save) and its words are kept in `said`.
void keep_messages(Journey& j, QStringList& said)
{
    j.answer_modals_by([&said](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return false;
        said << box->text();
        QAbstractButton* b = box->button(QMessageBox::No) ? box->button(QMessageBox::No) : box->button(QMessageBox::Ok);
        if (!b)
            return false;
        journey::mouse_click(b, Qt::LeftButton);
        return true;
    });
}

// Types into a field and leaves it with Tab as the desktop delivers the key:
// it goes down in the field and comes up in the field the focus moved to.
void type_and_tab(Journey& j, QWidget* dialog, const QString& field, const QString& text)
{
    // End leaves the text as typed and the focus where it is.
    j.type(field, text, Qt::Key_End, dialog);
    QWidget* from = QApplication::focusWidget();
    j.check(from && dialog->isAncestorOf(from), QStringLiteral("%1 has not the focus").arg(field));
    journey::key_press(from, Qt::Key_Tab);
    Journey::settle(200);
    journey::key_release(Qt::Key_Tab);
    Journey::settle(300);
}

// The messages since `seen` were exactly `words`.
void said_since(Journey& j, const QStringList& said, qsizetype& seen, const QStringList& words, const QString& after)
{
    const QStringList now = said.mid(seen);
    seen = said.size();
    j.check(now == words, QStringLiteral("after %1 the program said\n  %2\ninstead of\n  %3")
                              .arg(after, now.join(QStringLiteral("\n  ")), words.join(QStringLiteral("\n  "))));
}

QString field(Journey& j, QWidget* dialog, const char* name)
{
    return j.read(QString::fromLatin1(name), dialog);
}

// The element list's rows of one kind, the list built again as the user
// builds it (clearing its marks).
QStringList rows_of_kind(Journey& j, const QString& kind)
{
    journey::listed(j);
    // "Markierungen aufheben" shows only while a row is marked: a user
    // clicks it when it is there.
    QWidget* list = j.find(QStringLiteral("DBTeile"));
    if (QWidget* clear = j.find(QStringLiteral("Button2"), list); clear && clear->isVisible())
        j.click(clear, QStringLiteral("Button2"));
    Journey::settle(300);
    QStringList out;
    for (const QString& r : journey::listed(j))
        if (r.section(QLatin1Char('|'), 7, 7) == kind)
            out << r;
    return out;
}

}  // namespace field_refusals

using namespace field_refusals;

class TestFieldRefusals : public QObject {
    Q_OBJECT
private slots:
    /// In "Auswahl Streckenlast" q "0.5" and Tab turned q into 0,000 and F
    /// into 0,00 without a word; q "0,5" with b 3 150 and Tab showed q 0,502,
    /// worked back from F rounded to 1,58; a refused q came back as 1.
    void line_load_keeps_what_was_typed()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("field_refusals"), QStringLiteral("line_load")));
            return;
        }
        if (journey::part() != QLatin1String("line_load"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("refusals_line_load"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QStringList said;
            qsizetype seen = 0;
            keep_messages(j, said);
            j.step(QStringLiteral("a rail of 4000 mm hung from the ceiling on anchors"));
            journey::choose_kind(j, QStringLiteral("SpeedButton4"));
            journey::hang_rail_on_anchors(j, QStringLiteral("4000"), {QStringLiteral("100"), QStringLiteral("3900")});
            journey::leave(j, j.find(QStringLiteral("bolzenanker")), nullptr);
            seen = said.size();

            j.step(QStringLiteral("the line load"));
            journey::in_armed_dialog(j, "Belastung_q", QStringLiteral("qbelastung"), [&](QWidget* d) {
                j.shot(QStringLiteral("opened"), d);
                type_and_tab(j, d, QStringLiteral("Edit1"), QStringLiteral("500"));
                type_and_tab(j, d, QStringLiteral("Edit2"), QStringLiteral("3150"));
                j.check(field(j, d, "Edit3") == QLatin1String("0") && field(j, d, "Edit4") == QLatin1String("0,00"),
                        QStringLiteral("b 3150 with q 0: q shows \"%1\", F \"%2\"").arg(field(j, d, "Edit3"), field(j, d, "Edit4")));

                j.step(QStringLiteral("q \"0.5\", a point where German writes a comma, and Tab"));
                type_and_tab(j, d, QStringLiteral("Edit3"), QStringLiteral("0.5"));
                j.shot(QStringLiteral("q_point_refused"), d);
                said_since(j, said, seen,
                           {QStringLiteral("q: „0.5“ ist keine Zahl. Erlaubt: über 0 bis 1.000 kN/m. Der bisherige Wert bleibt.")},
                           QStringLiteral("q \"0.5\" and Tab"));
                j.check(field(j, d, "Edit3") == QLatin1String("0") && field(j, d, "Edit4") == QLatin1String("0,00"),
                        QStringLiteral("after the refusal q shows \"%1\" and F \"%2\", they held 0 and 0,00")
                            .arg(field(j, d, "Edit3"), field(j, d, "Edit4")));

                j.step(QStringLiteral("\"Übernehmen\" with q at its 0"));
                j.click(QStringLiteral("beenden"), d);
                said_since(j, said, seen,
                           {QStringLiteral("q: 0 kN/m liegt außerhalb des erlaubten Bereichs. Erlaubt: über 0 bis 1.000 kN/m. "
                                           "Der bisherige Wert bleibt.")},
                           QStringLiteral("\"Übernehmen\" with q 0"));
                j.check(d->isVisible(), QStringLiteral("the dialog closed on a load of 0 kN/m"));
                j.check(field(j, d, "Edit3") == QLatin1String("0") && field(j, d, "Edit4") == QLatin1String("0,00"),
                        QStringLiteral("after \"Übernehmen\" q shows \"%1\" and F \"%2\", they held 0 and 0,00")
                            .arg(field(j, d, "Edit3"), field(j, d, "Edit4")));

                j.step(QStringLiteral("q \"0,5\" and Tab"));
                type_and_tab(j, d, QStringLiteral("Edit3"), QStringLiteral("0,5"));
                j.shot(QStringLiteral("q_taken"), d);
                said_since(j, said, seen, {}, QStringLiteral("q \"0,5\" and Tab"));
                j.check(field(j, d, "Edit3") == QLatin1String("0,5") && field(j, d, "Edit4") == QLatin1String("1,58"),
                        QStringLiteral("q \"0,5\" over 3150 mm: q shows \"%1\" and F \"%2\", typed 0,5 gives 1,58")
                            .arg(field(j, d, "Edit3"), field(j, d, "Edit4")));
                j.step(QStringLiteral("F left with Tab as it stands"));
                type_and_tab(j, d, QStringLiteral("Edit4"), QStringLiteral("1,58"));
                j.check(field(j, d, "Edit3") == QLatin1String("0,502"),
                        QStringLiteral("F typed 1,58 over 3150 mm: q shows \"%1\"").arg(field(j, d, "Edit3")));
                type_and_tab(j, d, QStringLiteral("Edit3"), QStringLiteral("0,5"));
                j.step(QStringLiteral("\"Übernehmen\""));
                j.click(QStringLiteral("beenden"), d);
            });
            said_since(j, said, seen, {}, QStringLiteral("\"Übernehmen\" with q 0,5"));
            const QStringList loads = rows_of_kind(j, QStringLiteral("QK"));
            j.shot(QStringLiteral("placed"), j.main_window());
            j.check(loads.size() == 1 && loads[0].startsWith(QStringLiteral("500|")),
                    QStringLiteral("the element list shows the line loads\n  %1").arg(loads.join(QStringLiteral("\n  "))));

            j.step(QStringLiteral("the placed load in its change window"));
            const QStringList rows = journey::element_rows(j);
            journey::mark_element_row(j, int(rows.indexOf(loads[0])) + journey::element_grid(j)->fixedRows());
            QString q, F, b;
            j.answer_window(QStringLiteral("qbelastung"), [&](QWidget* d) {
                j.shot(QStringLiteral("change"), d);
                q = field(j, d, "Edit3");
                F = field(j, d, "Edit4");
                b = field(j, d, "Edit2");
                j.click(QStringLiteral("BitBtn1"), d);
            });
            j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the change window"));
            j.check_answered();
            j.check(q == QLatin1String("0,5") && b == QLatin1String("3150"),
                    QStringLiteral("the placed load reads q \"%1\" over b \"%2\" (F \"%3\"), typed 0,5 over 3150").arg(q, b, F));
        });
    }

    /// On a portal the line load's window stays open beside the drawing,
    /// whose click takes it over: a q that is no number, left by that click,
    /// is refused once by the taking over, and no load is placed with the
    /// value put back.
    void portal_line_load_refused_once()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("field_refusals"), QStringLiteral("portal")));
            return;
        }
        if (journey::part() != QLatin1String("portal"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("refusals_portal"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QStringList said;
            qsizetype seen = 0;
            keep_messages(j, said);
            j.step(QStringLiteral("a frame portal on the floor"));
            QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));
            journey::take_portal_over(j, portal);
            seen = said.size();

            j.step(QStringLiteral("the line load at x 1500, q \"abc\""));
            journey::click_palette(j, "Belastung_q");
            QWidget* d = j.find(QStringLiteral("qbelastung"));
            j.check(d && d->isVisible(), QStringLiteral("the line load's window did not open"));
            j.type(QStringLiteral("Edit1"), QStringLiteral("1500"), Qt::Key_Tab, d);
            j.type(QStringLiteral("Edit3"), QStringLiteral("abc"), Qt::Key_End, d);
            const qsizetype loads = rows_of_kind(j, QStringLiteral("QK")).size();
            seen = said.size();

            j.step(QStringLiteral("a click on the portal's level"));
            journey::click_drawing(j, 0.5);
            j.shot(QStringLiteral("clicked"), j.main_window());
            said_since(j, said, seen,
                       {QStringLiteral("q: „abc“ ist keine Zahl. Erlaubt: über 0 bis 1.000 kN/m. Der bisherige Wert bleibt.")},
                       QStringLiteral("q \"abc\" and a click on the drawing"));
            j.check(rows_of_kind(j, QStringLiteral("QK")).size() == loads,
                    QStringLiteral("a line load was placed: %1").arg(rows_of_kind(j, QStringLiteral("QK")).join(QStringLiteral("; "))));
        });
    }

    /// "Kraft senkrecht" and a click on the drawing said "Kraft F: 0 kN
    /// liegt außerhalb des erlaubten Bereichs" before anything was typed;
    /// "1,2,3", "1.200,5" refused put 1 into "Kraft F", and the next
    /// "Übernehmen" placed a force of 1 kN nobody typed.
    void force_field_keeps_its_zero()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("field_refusals"), QStringLiteral("force")));
            return;
        }
        if (journey::part() != QLatin1String("force"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("refusals_force"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QStringList said;
            qsizetype seen = 0;
            keep_messages(j, said);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open the column with two cantilever brackets"));
            journey::open_sample(j, QStringLiteral("SpeedButton40"));
            j.settle_after_calculation();
            const qsizetype forces = rows_of_kind(j, QStringLiteral("KF")).size();
            seen = said.size();

            j.step(QStringLiteral("\"Kraft senkrecht\" and a click on the drawing"));
            j.click(QStringLiteral("SpeedButton20"), main);
            journey::wait_offered(j, QStringLiteral("Einzelkraft_sekrecht"), main);
            j.click(QStringLiteral("Einzelkraft_sekrecht"), main);
            QWidget* force = j.find(QStringLiteral("DF_Kraft"));
            j.check(force && force->isVisible(), QStringLiteral("the force dialog did not open"));
            journey::click_drawing(j, 0.5);
            j.shot(QStringLiteral("clicked"), force);
            said_since(j, said, seen, {}, QStringLiteral("a click on the drawing before a force was typed"));
            j.check(force->isVisible() && field(j, force, "Edit5") == QLatin1String("0"),
                    QStringLiteral("the force dialog shows \"%1\" as the force").arg(field(j, force, "Edit5")));
            j.check(journey::shown_number(field(j, force, "Edit_x")) > 0,
                    QStringLiteral("the click did not give the dialog its x: \"%1\"").arg(field(j, force, "Edit_x")));

            j.step(QStringLiteral("the right bracket's place"));
            j.type(QStringLiteral("Edit_x"), QStringLiteral("1250"), Qt::Key_Tab, force);
            j.type(QStringLiteral("Edit_y"), QStringLiteral("1200"), Qt::Key_Tab, force);
            struct Refused {
                const char* typed;
                const char* words;
            };
            const Refused refused[] = {
                {"1,2,3", "Kraft F: „1,2,3“ ist keine Zahl. Erlaubt: über 0 bis 1.000 kN. Der bisherige Wert bleibt."},
                {"1.200,5", "Kraft F: 1.200,5 kN liegt außerhalb des erlaubten Bereichs. Erlaubt: über 0 bis 1.000 kN. "
                            "Der bisherige Wert bleibt."},
                {"0", "Kraft F: 0 kN liegt außerhalb des erlaubten Bereichs. Erlaubt: über 0 bis 1.000 kN. "
                      "Der bisherige Wert bleibt."}};
            const QString zero = QStringLiteral("Kraft F: 0 kN liegt außerhalb des erlaubten Bereichs. Erlaubt: über 0 bis "
                                                "1.000 kN. Der bisherige Wert bleibt.");
            for (const Refused& r : refused) {
                const QString typed = QString::fromUtf8(r.typed);
                j.step(QStringLiteral("\"%1\" as the force and \"Übernehmen\"").arg(typed));
                j.type(QStringLiteral("Edit5"), typed, Qt::Key_Tab, force);
                j.click(QStringLiteral("BitBtn1"), force);
                said_since(j, said, seen, {QString::fromUtf8(r.words)}, QStringLiteral("force \"%1\"").arg(typed));
                j.check(field(j, force, "Edit5") == QLatin1String("0"),
                        QStringLiteral("after \"%1\" the force shows \"%2\", it held 0").arg(typed, field(j, force, "Edit5")));
                j.step(QStringLiteral("\"Übernehmen\" once more"));
                j.click(QStringLiteral("BitBtn1"), force);
                said_since(j, said, seen, {zero}, QStringLiteral("\"Übernehmen\" after \"%1\"").arg(typed));
                j.check(rows_of_kind(j, QStringLiteral("KF")).size() == forces,
                        QStringLiteral("a force was placed: %1").arg(rows_of_kind(j, QStringLiteral("KF")).join(QStringLiteral("; "))));
            }

            j.step(QStringLiteral("0,3 kN and \"Übernehmen\""));
            j.type(QStringLiteral("Edit5"), QStringLiteral("0,3"), Qt::Key_Tab, force);
            j.click(QStringLiteral("BitBtn1"), force);
            j.settle_after_calculation();
            said_since(j, said, seen, {}, QStringLiteral("force 0,3"));
            const QStringList placed = rows_of_kind(j, QStringLiteral("KF"));
            j.shot(QStringLiteral("placed"), main);
            j.check(placed.size() == forces + 1 && placed.filter(QStringLiteral("1250|")).size() == 2,
                    QStringLiteral("the element list shows the forces\n  %1").arg(placed.join(QStringLiteral("\n  "))));
        });
    }

    /// An anchor's x left empty was refused in words that named no field.
    void anchor_empty_x_names_its_field()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("field_refusals"), QStringLiteral("anchor")));
            return;
        }
        if (journey::part() != QLatin1String("anchor"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("refusals_anchor"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QStringList said;
            qsizetype seen = 0;
            keep_messages(j, said);
            journey::choose_kind(j, QStringLiteral("SpeedButton4"));
            journey::hang_rail_on_anchors(j, QStringLiteral("2000"), {});
            QWidget* anchor = j.find(QStringLiteral("bolzenanker"));
            seen = said.size();
            const QString held = field(j, anchor, "Edit_x");
            const qsizetype anchors = rows_of_kind(j, QStringLiteral("BA")).size();

            j.step(QStringLiteral("x left empty and \"Übernehmen\""));
            j.type(QStringLiteral("Edit_x"), QString(), Qt::Key_Tab, anchor);
            j.click(QStringLiteral("BitBtn1"), anchor);
            j.shot(QStringLiteral("refused"), anchor);
            said_since(j, said, seen,
                       {QStringLiteral("Koordinate x: Das Feld ist leer. Erlaubt: 0 bis 100.000 mm. Der bisherige Wert bleibt.")},
                       QStringLiteral("an empty x"));
            j.check(field(j, anchor, "Edit_x") == held,
                    QStringLiteral("the x shows \"%1\", it held \"%2\"").arg(field(j, anchor, "Edit_x"), held));
            j.check(rows_of_kind(j, QStringLiteral("BA")).size() == anchors, QStringLiteral("an anchor was placed"));

            j.step(QStringLiteral("an anchor at 1000 mm"));
            j.type(QStringLiteral("Edit_x"), QStringLiteral("1000"), Qt::Key_Tab, anchor);
            j.click(QStringLiteral("BitBtn1"), anchor);
            said_since(j, said, seen, {}, QStringLiteral("x 1000"));
            const QStringList placed = rows_of_kind(j, QStringLiteral("BA"));
            j.check(placed.size() == anchors + 1 && placed.last().startsWith(QStringLiteral("1000|")),
                    QStringLiteral("the element list shows the anchors\n  %1").arg(placed.join(QStringLiteral("\n  "))));
        });
    }
};

PONTIX_TEST_MAIN(TestFieldRefusals)
#include "tst_field_refusals.moc"
