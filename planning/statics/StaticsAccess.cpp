#include "StaticsAccess.h"

#include "ADODB.h"
#include "VariantKind.h"
#include "Brandu.h"
#include "Buttons.h"
#include "DeflectionRating.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "Graphics.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Zelpl01.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "speicher.h"
#include "ComCtrls.h"
#include "DialogHost.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Statik01.h"
#include "Zfl01.h"
#include "datenmodul1.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <vector>

namespace {
struct NumColumn {
    const char* name;
    Num AbschnRow::*member;
};
const NumColumn kAbschnNumbers[] = {
    {"X1", &AbschnRow::X1},         {"X2", &AbschnRow::X2},         {"X3", &AbschnRow::X3},
    {"X", &AbschnRow::X},           {"Y", &AbschnRow::Y},           {"Y1", &AbschnRow::Y1},
    {"Y2", &AbschnRow::Y2},         {"Y3", &AbschnRow::Y3},         {"Richtung", &AbschnRow::Richtung},
    {"C1", &AbschnRow::C1},         {"C2", &AbschnRow::C2},         {"C3", &AbschnRow::C3},
    {"Cw1", &AbschnRow::Cw1},       {"D", &AbschnRow::D},           {"Fxzul", &AbschnRow::Fxzul},
    {"Fx", &AbschnRow::Fx},         {"Fklang", &AbschnRow::Fklang}, {"Fkvorh", &AbschnRow::Fkvorh},
    {"Fkzul", &AbschnRow::Fkzul},   {"Lamda", &AbschnRow::Lamda},   {"L1", &AbschnRow::L1},
    {"IY", &AbschnRow::IY},         {"Aquerschnitt", &AbschnRow::Aquerschnitt},
    {"Emodul", &AbschnRow::Emodul}, {"FDS01", &AbschnRow::FDS01},   {"FDS02", &AbschnRow::FDS02},
    {"Winkel", &AbschnRow::Winkel}, {"MO1", &AbschnRow::MO1},       {"MO2", &AbschnRow::MO2},
    {"Duebel", &AbschnRow::Duebel}, {"DB1", &AbschnRow::DB1}};
struct TextColumn {
    const char* name;
    QString AbschnRow::*member;
};
const TextColumn kAbschnTexts[] = {{"LK", &AbschnRow::LK},       {"Bauteil", &AbschnRow::Bauteil},
                                   {"Bauteil2", &AbschnRow::Bauteil2}, {"Text", &AbschnRow::Text},
                                   {"MXX", &AbschnRow::MXX},     {"Lage", &AbschnRow::Lage},
                                   {"DB_JAHR", &AbschnRow::DB_JAHR}};
struct KraftColumn {
    const char* name;
    Num KraftRow::*member;
};
const KraftColumn kKraftNumbers[] = {{"X1", &KraftRow::X1},         {"Kraft", &KraftRow::Kraft},
                                     {"Moment", &KraftRow::Moment}, {"Querkraft", &KraftRow::Querkraft},
                                     {"BE", &KraftRow::BE},         {"Richtung", &KraftRow::Richtung}};

// The fields of a table's columns, looked up once for all its rows (they
// stay valid while the dataset is open); nullptr for a missing column.
template <class Columns>
std::vector<TField*> statics_fields(TDataSet& q, const Columns& columns)
{
    std::vector<TField*> fields;
    fields.reserve(std::size(columns));
    for (const auto& c : columns)
        fields.push_back(q.FindField(QLatin1String(c.name)));
    return fields;
}

// A number column's value by what the record holds: a number as it is,
// nothing for an empty value, anything else as the field reads it.
Num num_of_content(const TField* f, TField::Content content, double value)
{
    switch (content) {
    case TField::Content::Empty:
        return std::nullopt;
    case TField::Content::Number:
        return value;
    case TField::Content::Other:
        break;
    }
    if (f->TextIsEmpty())
        return std::nullopt;
    return f->AsFloat();
}

Num read_num(const TField* f)
{
    if (!f)
        return std::nullopt;
    double value = 0;
    const TField::Content content = f->read_number(value);
    return num_of_content(f, content, value);
}

// read_num of the record whose stored values are given (current_values).
Num read_num_in(const TField* f, const QVariant* stored)
{
    if (!f)
        return std::nullopt;
    double value = 0;
    const TField::Content content = TField::number_in(stored[f->Index()], value);
    return num_of_content(f, content, value);
}

// A text field of the record whose stored values are given, as AsString
// reads it, into a text still empty.
void read_text_in(const TField* f, const QVariant* stored, QString& out)
{
    const QVariant& v = stored[f->Index()];
    const int kind = variant_type_id(v);
    if (kind == QMetaType::QString)
        out = *static_cast<const QString*>(v.constData());
    else if (kind != QMetaType::UnknownType)
        out = f->AsString();
}

void write_num(TRowWriter& w, TField* f, const Num& v)
{
    if (!f)
        return;
    if (v)
        w.setAsFloat(f, *v);
    else
        w.setAsString(f, QString());
}

void write_text(TRowWriter& w, TField* f, const QString& v)
{
    if (f)
        w.setAsString(f, v);
}

struct AbschnFields {
    std::vector<TField*> numbers;
    std::vector<TField*> texts;
    AbschnFields() = default;
    explicit AbschnFields(TDataSet& q)
        : numbers(statics_fields(q, kAbschnNumbers)), texts(statics_fields(q, kAbschnTexts))
    {
    }
};

// The fields of the abschn columns, looked up again only when the dataset
// was opened again (the tables are read and written many times a run). A
// copy: a handler run meanwhile may ask for those of another dataset.
AbschnFields abschn_fields(TDataSet& q)
{
    static quint64 generation = 0;
    static AbschnFields fields;
    if (q.fields_generation() == 0)
        fields = AbschnFields(q);
    else if (q.fields_generation() != generation) {
        fields = AbschnFields(q);
        generation = q.fields_generation();
    }
    return fields;
}

void put_abschn(TRowWriter& w, const AbschnFields& f, const AbschnRow& row)
{
    for (std::size_t i = 0; i < std::size(kAbschnNumbers); ++i)
        write_num(w, f.numbers[i], row.*kAbschnNumbers[i].member);
    for (std::size_t i = 0; i < std::size(kAbschnTexts); ++i)
        write_text(w, f.texts[i], row.*kAbschnTexts[i].member);
}

// Whether put_abschn would give a stored record any value other than the
// one it stores (another kind or other bits): a stage that changes nothing
// of a section leaves its record alone. One that changes it writes every
// column, as always, through the one statement for them all.
bool abschn_changes(const AbschnFields& f, const AbschnRow& row, const QVariant* stored)
{
    for (std::size_t i = 0; i < std::size(kAbschnNumbers); ++i) {
        const TField* field = f.numbers[i];
        if (!field)
            continue;
        if (field->DataType() != ftFloat)
            return true;
        const Num& v = row.*kAbschnNumbers[i].member;
        const QVariant& now = stored[field->Index()];
        if (!v) {
            if (now.isValid())
                return true;
            continue;
        }
        if (now.metaType().id() != QMetaType::Double)
            return true;
        const double was = *static_cast<const double*>(now.constData());
        if (std::memcmp(&was, &*v, sizeof was) != 0)
            return true;
    }
    for (std::size_t i = 0; i < std::size(kAbschnTexts); ++i) {
        const TField* field = f.texts[i];
        if (!field)
            continue;
        if (field->DataType() != ftString)
            return true;
        const QString& text = row.*kAbschnTexts[i].member;
        const QVariant& now = stored[field->Index()];
        if (now.metaType().id() != QMetaType::QString)
            return true;
        const QString& was = *static_cast<const QString*>(now.constData());
        if (was.isNull() != text.isNull() || was != text)
            return true;
    }
    return false;
}

void reopen(TADOQuery* q, const QString& sort)
{
    q->Close();
    q->Open();
    q->setSort(sort);
}
}  // namespace

std::vector<AbschnRow> read_abschn_rows(TADOQuery& q)
{
    std::vector<AbschnRow> rows;
    if (!q.Active())
        q.Open();
    const AbschnFields f = abschn_fields(q);
    rows.reserve(std::size_t(q.RecordCount()));
    for (q.First(); !q.Eof(); q.Next()) {
        AbschnRow& row = rows.emplace_back();
        // The record's values where they are stored, when it rests on one.
        if (const QVariant* stored = q.current_values()) {
            for (std::size_t i = 0; i < std::size(kAbschnNumbers); ++i)
                row.*kAbschnNumbers[i].member = read_num_in(f.numbers[i], stored);
            for (std::size_t i = 0; i < std::size(kAbschnTexts); ++i)
                if (const TField* t = f.texts[i])
                    read_text_in(t, stored, row.*kAbschnTexts[i].member);
            continue;
        }
        for (std::size_t i = 0; i < std::size(kAbschnNumbers); ++i)
            row.*kAbschnNumbers[i].member = read_num(f.numbers[i]);
        for (std::size_t i = 0; i < std::size(kAbschnTexts); ++i)
            if (const TField* t = f.texts[i])
                row.*kAbschnTexts[i].member = t->AsString();
    }
    q.First();
    return rows;
}

std::vector<KraftRow> read_kraft_rows(TADOQuery& q)
{
    std::vector<KraftRow> rows;
    if (!q.Active())
        q.Open();
    const std::vector<TField*> numbers = statics_fields(q, kKraftNumbers);
    const TField* name = q.FindField(QLatin1String("Bezeichnung"));
    rows.reserve(std::size_t(q.RecordCount()));
    for (q.First(); !q.Eof(); q.Next()) {
        KraftRow& row = rows.emplace_back();
        if (const QVariant* stored = q.current_values()) {
            for (std::size_t i = 0; i < std::size(kKraftNumbers); ++i)
                row.*kKraftNumbers[i].member = read_num_in(numbers[i], stored);
            if (name)
                read_text_in(name, stored, row.Bezeichnung);
            continue;
        }
        for (std::size_t i = 0; i < std::size(kKraftNumbers); ++i)
            row.*kKraftNumbers[i].member = read_num(numbers[i]);
        if (name)
            row.Bezeichnung = name->AsString();
    }
    q.First();
    return rows;
}

void write_in_one_commit(const std::function<void()>& writes)
{
    TADOConnection* db = DataModule1->ADOConnection_BE;
    if (db->InTransaction()) {
        writes();
        return;
    }
    db->BeginTrans();
    try {
        writes();
    } catch (...) {
        try {
            db->CommitTrans();
        } catch (...) {
            if (db->InTransaction())
                db->RollbackTrans();
        }
        throw;
    }
    db->CommitTrans();
}

void write_abschn_rows(TADOQuery& q, const std::vector<AbschnRow>& rows)
{
    write_in_one_commit([&] {
        q.First();
        const AbschnFields f = abschn_fields(q);
        TRowWriter w(q, TRowWriter::EditRows);
        for (const AbschnRow& row : rows) {
            if (q.Eof())
                break;
            const QVariant* stored = q.current_values();
            if (!stored || abschn_changes(f, row, stored)) {
                w.begin();
                put_abschn(w, f, row);
                w.post();
            }
            q.Next();
        }
        q.First();
    });
}

namespace {
bool handoverOpen = false;
bool kraftHeld = false;
std::vector<KraftRow> heldKraft;
bool qkHeld = false;
std::vector<QKRow> heldQk;

bool number_kept(const Num& v)
{
    return !v || (std::isfinite(*v) && !(*v == 0 && std::signbit(*v)));
}

void drop_held_rows()
{
    kraftHeld = false;
    heldKraft.clear();
    qkHeld = false;
    heldQk.clear();
}

// Rows whose numbers come back from the table as they went in (a NaN, an
// infinity or a negative zero may not) and that stand in the order the
// table's sort gives them: a reader of the held rows sees what a reader of
// the table would.
bool kraft_rows_can_be_held(const std::vector<KraftRow>& rows)
{
    for (const KraftRow& r : rows)
        for (const KraftColumn& c : kKraftNumbers)
            if (!number_kept(r.*c.member))
                return false;
    return kraft_in_order(rows);
}

// The distributed loads are read back sorted by their numbers; rows whose
// numbers come back as they went in are merged alike in either order.
bool qk_rows_can_be_held(const std::vector<QKRow>& rows)
{
    for (const QKRow& r : rows)
        if (!number_kept(r.X1) || !number_kept(r.BE) || !number_kept(r.Querkraft) || !number_kept(r.Richtung))
            return false;
    return true;
}

void write_kraft_rows(TADOQuery& k, const std::vector<KraftRow>& kraft)
{
    const std::vector<TField*> kf = statics_fields(k, kKraftNumbers);
    TField* kName = k.FindField(QLatin1String("Bezeichnung"));
    TRowWriter w(k, TRowWriter::AppendRowsInBulk);
    for (const KraftRow& row : kraft) {
        w.begin();
        for (std::size_t i = 0; i < std::size(kKraftNumbers); ++i)
            write_num(w, kf[i], row.*kKraftNumbers[i].member);
        write_text(w, kName, row.Bezeichnung);
        w.post();
    }
    w.finish();
}
}  // namespace

namespace {
// The held force rows into their table, as the load model would have
// written them; nothing held, nothing written.
void write_held_kraft_rows()
{
    qkHeld = false;
    heldQk.clear();
    if (!kraftHeld)
        return;
    kraftHeld = false;
    const std::vector<KraftRow> rows = std::move(heldKraft);
    heldKraft.clear();
    TADOConnection* db = DataModule1->ADOConnection_BE;
    TADOQuery* k = DataModule1->ADOQuery_BE_KRAFT;
    const QString kraftSort = QStringLiteral("X1, Kraft, Moment, Querkraft, BE, Richtung");
    const bool own = !db->InTransaction();
    if (own)
        db->BeginTrans();
    try {
        k->Close();
        k->Open();
        write_kraft_rows(*k, rows);
        if (own)
            db->CommitTrans();
    } catch (...) {
        if (own)
            db->RollbackTrans();
        reopen(k, kraftSort);
        throw;
    }
    reopen(k, kraftSort);
}
}  // namespace

KraftHandover::KraftHandover()
{
    // Rows an enclosing run still holds go to their table first: this run
    // starts from the tables as they would stand.
    write_held_kraft_rows();
    handoverOpen = true;
}

KraftHandover::~KraftHandover()
{
    // Reached by an error too: the rows are written as far as the table
    // allows; the error that ended the run is the one reported.
    try {
        close();
    } catch (...) {
        drop_held_rows();
    }
}

void KraftHandover::close()
{
    handoverOpen = false;
    write_held_kraft_rows();
}

const std::vector<KraftRow>* held_kraft_rows()
{
    return kraftHeld ? &heldKraft : nullptr;
}

const std::vector<QKRow>* held_qk_rows()
{
    return qkHeld ? &heldQk : nullptr;
}

void release_held_kraft_rows()
{
    kraftHeld = false;
    heldKraft.clear();
}

void clear_calculation_tables()
{
    drop_held_rows();
    TADOConnection* db = DataModule1->ADOConnection_BE;
    TADOQuery* a = DataModule1->ADOQuery_BE_ABSCHN;
    TADOQuery* k = DataModule1->ADOQuery_BE_KRAFT;
    const QString abschnSort = QStringLiteral("X1, X2, X3");
    const QString kraftSort = QStringLiteral("X1, Kraft, Moment, Querkraft, BE, Richtung");
    // Inside the caller's transaction the deletes join it.
    const bool own = !db->InTransaction();
    a->Close();
    k->Close();
    if (own)
        db->BeginTrans();
    try {
        db->Execute(QStringLiteral("DELETE FROM abschn"));
        db->Execute(QStringLiteral("DELETE FROM kraft"));
        db->Execute(QStringLiteral("DELETE FROM QK"));
        if (own)
            db->CommitTrans();
    } catch (...) {
        if (own && db->InTransaction())
            db->RollbackTrans();
        reopen(a, abschnSort);
        reopen(k, kraftSort);
        throw;
    }
    reopen(a, abschnSort);
    reopen(k, kraftSort);
}

void write_calculation_tables(const std::vector<AbschnRow>& abschn, const std::vector<KraftRow>& kraft,
                              const std::vector<QKRow>& qk)
{
    // Rows held from an earlier load model are replaced by these.
    drop_held_rows();
    const bool hold = handoverOpen && kraft_rows_can_be_held(kraft);
    TADOConnection* db = DataModule1->ADOConnection_BE;
    TADOQuery* a = DataModule1->ADOQuery_BE_ABSCHN;
    TADOQuery* k = DataModule1->ADOQuery_BE_KRAFT;
    // QK is written through the main connection too, so that one
    // transaction covers all three tables.
    TADOQuery q(db);
    q.setSQL(QStringLiteral("select * from QK ORDER BY X1, Querkraft, BE, Richtung"));
    const QString abschnSort = QStringLiteral("X1, Y");
    const QString kraftSort = QStringLiteral("X1, Kraft, Moment, Querkraft, BE, Richtung");
    db->BeginTrans();
    try {
        a->Close();
        k->Close();
        db->Execute(QStringLiteral("DELETE FROM abschn"));
        db->Execute(QStringLiteral("DELETE FROM kraft"));
        db->Execute(QStringLiteral("DELETE FROM QK"));
        a->Open();
        {
            const AbschnFields af = abschn_fields(*a);
            TRowWriter w(*a, TRowWriter::AppendRowsInBulk);
            for (const AbschnRow& row : abschn) {
                w.begin();
                put_abschn(w, af, row);
                w.post();
            }
            w.finish();
        }
        if (!hold) {
            k->Open();
            write_kraft_rows(*k, kraft);
        }
        q.Open();
        {
            TField* qX1 = q.FindField(QLatin1String("X1"));
            TField* qBE = q.FindField(QLatin1String("BE"));
            TField* qForce = q.FindField(QLatin1String("Querkraft"));
            TField* qDirection = q.FindField(QLatin1String("Richtung"));
            TField* qName = q.FindField(QLatin1String("Bezeichnung"));
            TRowWriter w(q, TRowWriter::AppendRowsInBulk);
            for (const QKRow& row : qk) {
                w.begin();
                write_num(w, qX1, row.X1);
                write_num(w, qBE, row.BE);
                write_num(w, qForce, row.Querkraft);
                write_num(w, qDirection, row.Richtung);
                write_text(w, qName, row.Bezeichnung);
                w.post();
            }
            w.finish();
        }
        q.Close();
        db->CommitTrans();
    } catch (...) {
        q.Close();
        db->RollbackTrans();
        reopen(a, abschnSort);
        reopen(k, kraftSort);
        throw;
    }
    reopen(a, abschnSort);
    reopen(k, kraftSort);
    if (hold) {
        heldKraft = kraft;
        kraftHeld = true;
    }
    if (handoverOpen && qk_rows_can_be_held(qk)) {
        heldQk = qk;
        qkHeld = true;
    }
}

void show_statics_warnings_page(bool status_text)
{
    if (Statik1)
        Statik1->PageControl1->setActivePageIndex(8);
    if (status_text && Graph01)
        if (TStatusPanel* p = Graph01->StatusBar1->Panels(2))
            p->setText(lookup_text(285, 0));
}

namespace {
// While a run is repeated for its words: its messages were read already and
// are not shown again; a question gets the answer the user gave before.
class AnsweredAsBefore : public DialogHost {
public:
    explicit AnsweredAsBefore(bool yes) : yes_(yes), before_(&dialog_host()) { set_dialog_host(this); }
    ~AnsweredAsBefore() override { set_dialog_host(before_); }
    AnsweredAsBefore(const AnsweredAsBefore&) = delete;
    AnsweredAsBefore& operator=(const AnsweredAsBefore&) = delete;
    int messageBox(const QString&, const QString&, int flags) override
    {
        switch (flags & 0xF) {
        case MB_YESNO:
        case MB_YESNOCANCEL:
            return yes_ ? IDYES : IDNO;
        case MB_OKCANCEL:
            return yes_ ? IDOK : IDCANCEL;
        default:
            return IDOK;
        }
    }
    // A run asks for no window, file or printer; should one ask, it is
    // left unasked, as cancelled.
    int showModal(QWidget*) override { return mrCancel; }
    bool fileDialog(FileDialogRequest&) override { return false; }
    bool printerDialog(PrintChoice&) override { return false; }

private:
    bool yes_;
    DialogHost* before_;
};
}  // namespace

void renew_statics_warnings_in_language()
{
    if (!ZelPlan.existing() || !Statik1.existing() || !Graph01.existing())
        return;
    if (TStatusPanel* p = Graph01->StatusBar1->Panels(2); p && !p->text().isEmpty())
        p->setText(lookup_text(285, 0));
    // The lines were composed from the texts of the language they were
    // given in; the run that gave them gives them again.
    if (Statik1->Memo1->lines().Count() == 0)
        return;
    const bool goingOn = ZelPlan->SpeedButton28->down();
    // Lines standing with automatic recalculation off were left by a run
    // that was refused and switched it off: a run with it off empties the
    // page, but for a portal's and the pipe clamp's runs, which keep it;
    // there only a portal lacking a member was refused. Other lines kept
    // with it off stay as they were given: repeating their run would
    // calculate what the user left uncalculated.
    const bool portal = konstruktionsauswahl->SP_UP_DE->down() || konstruktionsauswahl->SP_UP_FB->down();
    const bool pageKept = konstruktionsauswahl->SP_RS_DE->down() || (portal && !portal_lacks_a_member());
    if (!goingOn && pageKept)
        return;
    AnsweredAsBefore answered(goingOn);
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->SpeedButton28Click(ZelPlan);
    // Not refused again after all: switched off again, as the user had it.
    if (!goingOn && ZelPlan->SpeedButton28->down()) {
        ZelPlan->SpeedButton28->setDown(false);
        ZelPlan->SpeedButton28Click(ZelPlan);
    }
}

void name_load_off_member(const QString& designation, const QString& label, double x, double y, bool partly)
{
    QString name = stored_part_name_shown(designation);
    if (!label.trimmed().isEmpty() && label != designation)
        name += QStringLiteral(" \"") + label.trimmed() + QLatin1Char('"');
    // The place leads the line, since the warnings list tells lines apart
    // by their start.
    add_statics_warning(QStringLiteral("x = ") + FormatFloat(QStringLiteral("0"), x) + QStringLiteral(" mm, y = ")
                            + FormatFloat(QStringLiteral("0"), y) + QStringLiteral(" mm: ") + name + QLatin1Char(' ')
                            + lookup_text(partly ? 1601 : 1600, 0),
                        0);
}

void show_warnings_that_refuse_the_pdf()
{
    if (ZelPlan && ZelPlan->SpeedButton28->down() && ZelPlan->feuer->tag() == 0 && ZelPlan->TB_Fehler->down()
        && Statik1 && Statik1->Memo1->lines().Count() > 0)
        show_statics_warnings_page(true);
}

namespace {
PaintedChecks awaited_checks = PaintedChecks::None;
}

void await_painted_checks(PaintedChecks which)
{
    awaited_checks = which;
}

PaintedChecks awaited_painted_checks()
{
    return awaited_checks;
}

void painted_checks_done(PaintedChecks which)
{
    if (which == PaintedChecks::None || awaited_checks != which)
        return;
    awaited_checks = PaintedChecks::None;
    show_warnings_that_refuse_the_pdf();
}

void rate_member_deflections(int a, const std::vector<DeflectionPoint>* points)
{
    // Without a deflection line nothing was calculated for the member on
    // screen: no rating ("< L/1000" of an empty line read as a result).
    if (points ? points->empty() : speicher->ListB_XYV->items().Count() == 0)
        return;
    RatingInput in;
    in.mode = RatingMode::Rail;
    if (matrix4C && matrix4C->P_U_Pontix->down())
        in.mode = RatingMode::Portal;
    else if (matrix4C && matrix4C->DE_AN_Pontix->down())
        in.mode = RatingMode::CeilingWithAnchors;
    in.memberLength = a;
    TADOQuery* q = DataModule1->ADOQuery_BE_ABSCHN;
    in.supportsOpen = q->Active();
    if (in.supportsOpen)
        for (const AbschnRow& row : read_abschn_rows(*q))
            in.supports.push_back({val(row.X1), val(row.X), row.LK, row.Bauteil});
    if (points)
        in.deflectionPoints = points;
    else
        in.deflectionLines = speicher->ListB_XYV->items().list();
    in.withSupportDeflection = !Einstellungen || Einstellungen->CheckBox1->checked();
    in.railLength = StrToIntDef(speicher->Lang->text(), 0);
    in.fireScaling = Statik1->Image_brand->visible() && ZelPlan->feuer1->tag() == 1;
    in.fireP20 = parse_number(brand->Panel20->caption());
    in.fireP26 = parse_number(brand->Panel26->caption());
    in.ceilingAnchorPreselection = konstruktionsauswahl && konstruktionsauswahl->SP_DE_AN->down();
    in.maxD = Statik1->maxD->caption();
    in.minD = Statik1->minD->caption();
    in.memberEndCaption = ZelPlan->ax2->caption();
    in.automaticRecalculation = ZelPlan->SpeedButton28->down();
    in.fireOn = ZelPlan->feuer->tag() == 1;
    in.warningPrefix = lookup_text(8, 0);
    in.deflectionWord = lookup_text(440, 0);
    in.inSection = lookup_text(118, 0);
    in.wholeLength = lookup_text(44, 0);
    show_deflection_rating(rate_deflections(in));
}

void show_deflection_rating(const RatingResult& r)
{
    // Each list is set at once, and only when it changes: a memo lays its
    // text out again on every change, and a run of an unchanged member
    // gives the same sections.
    if (speicher->Abschnitte_xx->lines().list() != r.sections) {
        TStrings sections;
        for (const QString& line : r.sections)
            sections.Add(line);
        speicher->Abschnitte_xx->lines().Assign(sections);
    }
    static const TColor colours[] = {clSilver, clRed, clFuchsia};
    Statik1->Panel16nn->setColor(colours[int(r.colour)]);
    Statik1->Panel16nn->setCaption(r.worst);
    if (Statik1->Memo4->lines().list() != QStringList{r.where}) {
        TStrings where;
        where.Add(r.where);
        Statik1->Memo4->lines().Assign(where);
    }
    for (const QString& w : r.warnings)
        add_statics_warning(w, 0);
}
