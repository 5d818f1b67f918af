// Same file, same answer, however long the session: every reference
// construction (JourneyOracle.h) opened after every other one (calculated
// and reported), after a language switch, after a preview closed with
// Escape and after File > New answers as in a fresh program: the results
// page, the warnings, the anchor overview, the change mark, the report's
// text and pages. A construction read again after the language was switched
// to English and back, without calculating, answers so too.
//
// The fresh readings are taken first, in the same run, one fresh program
// per reference (the entry journeys/same_answer/fresh, or the test itself
// when run alone). The pairs of references follow a circuit through every
// ordered pair once, cut into parts that run as entries of their own.
#include "JourneyOracle.h"

#include <QRegularExpression>

namespace same_answer {

using journey::Journey;
using oracle::Reference;

// Every ordered pair of references once, as one walk from reference to
// reference (a circuit through the complete directed graph): indices.
std::vector<int> every_pair_circuit(int n)
{
    std::vector<std::vector<int>> next(static_cast<std::size_t>(n));
    for (int a = 0; a < n; ++a)
        for (int b = n - 1; b >= 0; --b)
            if (a != b)
                next[std::size_t(a)].push_back(b);
    std::vector<int> stack{0}, circuit;
    while (!stack.empty()) {
        auto& out = next[std::size_t(stack.back())];
        if (out.empty()) {
            circuit.push_back(stack.back());
            stack.pop_back();
        } else {
            stack.push_back(out.back());
            out.pop_back();
        }
    }
    std::reverse(circuit.begin(), circuit.end());
    return circuit;
}

constexpr int kChainParts = 6;

// Part k of the circuit: its references, the first being the last of part k-1.
std::vector<int> chain_part(int k)
{
    const std::vector<int> circuit = every_pair_circuit(int(oracle::references().size()));
    const int edges = int(circuit.size()) - 1;
    const int from = edges * k / kChainParts, to = edges * (k + 1) / kChainParts;
    return std::vector<int>(circuit.begin() + from, circuit.begin() + to + 1);
}

struct Outcome {
    QString reference, after;
    oracle::Differences differences;
};

class Session {
public:
    explicit Session(Journey& j) : j_(j), fresh_(qEnvironmentVariable("PONTIX_SAME_ANSWER_FRESH")) {}

    void start()
    {
        j_.answer_modals_by([this](QWidget* w) { return oracle::answer(j_, a_, w); });
        journey::start_program_as_main(j_);
        journey::wait_start_strip_gone(j_);
    }

    // Opens the reference (or reads it as it stands), reads and compares.
    void read(const Reference& r, const QString& after, bool open = true, bool calculate = true)
    {
        if (open)
            oracle::open_reference(j_, a_, r);
        const QString pdf = journey::work_folder() + QStringLiteral("/reports/%1.pdf").arg(QLatin1String(r.name));
        QDir().mkpath(QFileInfo(pdf).path());
        const oracle::Reading now = oracle::take_reading(j_, a_, r, pdf, calculate);
        oracle::Reading fresh;
        j_.check(oracle::kept(fresh_, QLatin1String(r.name), &fresh),
                 QStringLiteral("no fresh reading of %1 in %2").arg(QLatin1String(r.name), fresh_));
        const oracle::Differences diff = oracle::differences(fresh, now, QStringLiteral("%1_%2").arg(++count_).arg(QLatin1String(r.name)));
        if (!diff.empty())
            qWarning("%s after %s differs from a fresh program's:\n    %s", r.name, qPrintable(after), qPrintable(diff.all()));
        outcomes_.push_back({QLatin1String(r.name), after, diff});
        last_ = QStringLiteral("%1 (calculated, reported)").arg(QLatin1String(r.name));
    }

    QString last() const { return last_; }
    Journey& journey() { return j_; }
    oracle::Answers& answers() { return a_; }
    const std::vector<Outcome>& outcomes() const { return outcomes_; }

private:
    Journey& j_;
    oracle::Answers a_;
    QString fresh_;
    std::vector<Outcome> outcomes_;
    QString last_ = QStringLiteral("the start");
    int count_ = 0;
};

// The language by its flag: English, then German again.
void switch_language_and_back(Session& s)
{
    Journey& j = s.journey();
    j.step(QStringLiteral("the language switched to English and back"));
    j.answer_modals_by({});
    oracle::show_page(j, "TabSheet1");
    journey::choose_language(j, QStringLiteral("Image_EN"));
    journey::choose_language(j, QStringLiteral("Image_DE"));
    j.answer_modals_by([&s, &j](QWidget* w) { return oracle::answer(j, s.answers(), w); });
}

// Datei > Vorschau, "weiter", and the preview closed with Escape.
void preview_closed_by_escape(Session& s)
{
    Journey& j = s.journey();
    j.step(QStringLiteral("the preview, closed with Escape"));
    s.answers().previewByEscape = true;
    oracle::menu(j, {55, 330});
    oracle::wait_quiet(j);
    s.answers().previewByEscape = false;
}

void file_new(Session& s)
{
    Journey& j = s.journey();
    j.step(QStringLiteral("File > New"));
    oracle::show_page(j, "TabSheet1");
    oracle::menu(j, {55, 326});
    oracle::wait_quiet(j);
    QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
    if (kinds && kinds->isVisible()) {
        j.press_key(kinds, Qt::Key_Escape, QStringLiteral("the choice of kinds"));
        j.settle(300);
    }
}

// The table's row `row` in its program.
void run_row(Session& s, const QString& row)
{
    s.start();
    const auto& refs = oracle::references();
    if (row.startsWith(QLatin1String("chain_"))) {
        for (int i : chain_part(row.mid(6).toInt() - 1)) {
            const QString after = s.last();
            s.read(refs[std::size_t(i)], after);
        }
    } else if (row == QLatin1String("language")) {
        for (const Reference& r : refs) {
            switch_language_and_back(s);
            s.read(r, QStringLiteral("a language switch after %1").arg(s.last()));
            switch_language_and_back(s);
            s.read(r, QStringLiteral("a language switch while it stood calculated (read without calculating)"), false, false);
        }
    } else if (row == QLatin1String("preview")) {
        for (const Reference& r : refs) {
            // The preview needs a construction: the first reference comes
            // after the start.
            if (&r != &refs.front())
                preview_closed_by_escape(s);
            s.read(r, QStringLiteral("a preview of %1 closed with Escape").arg(s.last()));
        }
    } else if (row == QLatin1String("new")) {
        for (const Reference& r : refs) {
            file_new(s);
            s.read(r, QStringLiteral("File > New after %1").arg(s.last()));
        }
    }
    s.journey().answer_modals_by({});
}

// Each pair's outcome as a check of its own; a pair known to differ today
// is expected to fail, naming the state it carries over.
void judge(const QString& row, const std::vector<Outcome>& outcomes)
{
    for (const Outcome& o : outcomes)
        for (const bool pictures : {false, true}) {
            const QString diff = pictures ? o.differences.pictures : o.differences.texts;
            const QByteArray what = QStringLiteral("%1 after %2: %3 as in a fresh program%4")
                                        .arg(o.reference, o.after, pictures ? QStringLiteral("the report's pages look")
                                                                            : QStringLiteral("read-outs and report text read"),
                                             diff.isEmpty() ? QString() : QStringLiteral(":\n    ") + diff)
                                        .toUtf8();
            const QByteArray carried = diff.isEmpty() ? QByteArray() : oracle::known(row, o.reference, pictures, diff).toUtf8();
            if (!carried.isEmpty())
                QEXPECT_FAIL("", carried.constData(), Continue);
            QVERIFY2(diff.isEmpty(), what.constData());
        }
}

// ------------------------------------------------------------ the fixtures

// Saves the construction as it stands under `file` (Datei > Speichern unter).
void save_as(Journey& j, const QString& file)
{
    QFile::remove(file);
    j.answer_file(file);
    oracle::menu(j, {55, 329});
    j.wait_for([&] { return !j.answers_pending() && QFileInfo(file).size() > 0; }, QStringLiteral("the saved file %1").arg(file));
    j.check_answered();
}

// The fixtures as a user builds and saves them; written to `folder`.
void make_references(Journey& j, const QString& folder)
{
    QDir().mkpath(folder);
    journey::start_program_as_main(j);
    QWidget* statics = j.find(QStringLiteral("Statik1"));

    j.step(QStringLiteral("a ceiling rail of 2400 mm on anchors at 100, 1300 and 2100 mm: 300 mm overhang"));
    journey::choose_kind(j, QStringLiteral("SpeedButton4"));
    journey::hang_rail_on_anchors(j, QStringLiteral("2400"), {QStringLiteral("100"), QStringLiteral("1300"), QStringLiteral("2100")});
    journey::place_point_force(j, QStringLiteral("700"), QStringLiteral("2459"), QStringLiteral("1,5"));
    journey::place_point_force(j, QStringLiteral("2350"), QStringLiteral("2459"), QStringLiteral("0,3"));
    journey::results_and_auto(j);
    save_as(j, folder + QStringLiteral("/ceiling_overhang.stk"));

    j.step(QStringLiteral("a ceiling rail of 2400 mm on anchors at 100, 1300 and 2300 mm"));
    journey::new_of_kind(j, QStringLiteral("SpeedButton4"));
    journey::hang_rail_on_anchors(j, QStringLiteral("2400"), {QStringLiteral("100"), QStringLiteral("1300"), QStringLiteral("2300")});
    journey::place_point_force(j, QStringLiteral("700"), QStringLiteral("2459"), QStringLiteral("1,5"));
    journey::place_point_force(j, QStringLiteral("1900"), QStringLiteral("2459"), QStringLiteral("0,8"));
    journey::results_and_auto(j);
    save_as(j, folder + QStringLiteral("/ceiling_three.stk"));

    j.step(QStringLiteral("a frame portal on the floor with three levels"));
    journey::new_of_kind(j, QStringLiteral("SpeedButton6"));
    QWidget* portal = j.find(QStringLiteral("PU_TX_DE_FB"));
    j.check(portal && portal->isVisible(), QStringLiteral("the portal window did not open"));
    for (const char* level : {"CategoryPanel20", "CategoryPanel21"}) {
        journey::wait_offered(j, QString::fromLatin1(level), statics);
        QWidget* group = j.usable(QString::fromLatin1(level), statics);
        j.click_point(group, QPoint(group->width() / 2, 12));
        j.settle(200);
        j.click(QString::fromLatin1(level) == QLatin1String("CategoryPanel20") ? QStringLiteral("CheckBoxEB2") : QStringLiteral("CheckBoxEB3"),
                statics);
        j.settle(300);
    }
    const QString eb2 = j.read(QStringLiteral("Edit_EB2"), portal), eb3 = j.read(QStringLiteral("Edit_EB3"), portal);
    journey::take_portal_over(j, portal);
    journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("1500"), QStringLiteral("1"));
    journey::place_point_force(j, QStringLiteral("1500"), eb2, QStringLiteral("2"));
    journey::place_point_force(j, QStringLiteral("1500"), eb3, QStringLiteral("1,5"));
    journey::results_and_auto(j);
    journey::wait_for_portal_results(j, statics);
    save_as(j, folder + QStringLiteral("/portal_three_levels.stk"));

    j.step(QStringLiteral("a pipe clamp at the ceiling as the kind offers it"));
    journey::set_pipe_clamp_option(j, true);
    oracle::menu(j, {55, 326});
    j.settle(500);
    QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
    j.check(kinds && kinds->isVisible(), QStringLiteral("File > New showed no choice of kinds"));
    j.click(QStringLiteral("SpeedButton8"), kinds);
    j.settle(1500);
    journey::results_and_auto(j);
    save_as(j, folder + QStringLiteral("/pipe_clamp.stk"));
    journey::set_pipe_clamp_option(j, false);
}

}  // namespace same_answer

class TestSameAnswer : public QObject {
    Q_OBJECT
private slots:
    /// The fresh readings: each reference opened first in a program of its
    /// own. Kept in PONTIX_SAME_ANSWER_FRESH for the other entries.
    void fresh_readings()
    {
        if (!journey::in_program_folder()) {
            const QString folder = qEnvironmentVariable("PONTIX_SAME_ANSWER_FRESH");
            if (folder.isEmpty())
                QSKIP("the table takes its own fresh readings");
            journey::Installation inst;
            QVERIFY(oracle::take_fresh_readings(inst, QStringLiteral("same_answer"), folder, QStringLiteral("de_DE.UTF-8")));
            return;
        }
        if (!journey::part().startsWith(QLatin1String("fresh_")))
            QSKIP("runs in its own program");
        const oracle::Reference* ref = oracle::reference(journey::part().mid(6));
        QVERIFY(ref);
        journey::Journey j(journey::part());
        JOURNEY_RUN(j, oracle::fresh_part(j, *ref));
    }

    void after_each_kind_data()
    {
        QTest::addColumn<QString>("row");
        for (int k = 1; k <= same_answer::kChainParts; ++k)
            QTest::newRow(qPrintable(QStringLiteral("chain_%1").arg(k))) << QStringLiteral("chain_%1").arg(k);
        for (const char* row : {"language", "preview", "new"})
            QTest::newRow(row) << QString::fromLatin1(row);
    }

    /// A construction's verdict followed the one calculated before it (a
    /// rail on anchors after a rail with one support row), a language
    /// switch emptied the sections and marked the construction changed.
    void after_each_kind()
    {
        QFETCH(QString, row);
        const QString part = QStringLiteral("table_") + row;
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            const QString fresh = oracle::fresh_readings(inst, QStringLiteral("same_answer"), inst.work() + QStringLiteral("/fresh"),
                                                         QStringLiteral("de_DE.UTF-8"));
            QVERIFY2(!fresh.isEmpty(), "the fresh readings could not be taken");
            qputenv("PONTIX_SAME_ANSWER_FRESH", fresh.toLocal8Bit());
            QVERIFY(inst.run(QStringLiteral("same_answer"), part));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        journey::Journey j(part);
        same_answer::Session s(j);
        JOURNEY_RUN(j, same_answer::run_row(s, row));
        same_answer::judge(row, s.outcomes());
    }

    /// Writes the reference constructions that are no shipped sample, built
    /// and saved as a user does, to PONTIX_MAKE_REFERENCES (run by hand).
    void make_references()
    {
        const QString folder = qEnvironmentVariable("PONTIX_MAKE_REFERENCES");
        if (folder.isEmpty())
            QSKIP("PONTIX_MAKE_REFERENCES names no folder");
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("same_answer"), QStringLiteral("make")));
            return;
        }
        if (journey::part() != QLatin1String("make"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("make_references"));
        JOURNEY_RUN(j, same_answer::make_references(j, folder));
    }
};

PONTIX_TEST_MAIN(TestSameAnswer)
#include "tst_same_answer.moc"
