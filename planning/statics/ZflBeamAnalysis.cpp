#include "ZflBeamAnalysis.h"

#include "ADODB.h"
#include "BeamDeflectionStage.h"
#include "BeamEngineGrid.h"
#include "BeamSolverState.h"
#include "BeamStage.h"
#include "Berechnung_deu.h"
#include "Brandu.h"
#include "Buttons.h"
#include "CalcTables.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DeflectionLine.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Grids.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "StaticsAccess.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "VectorUnit.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "speicher.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The columns are looked up once per table (fields stay valid while the
// dataset is open) and read or set for every row.
TField* beam_field(TDataSet& q, const char* name)
{
    return q.FindField(QLatin1String(name));
}

TField* beam_required_field(TDataSet& q, const char* name)
{
    return &q.FieldByName(QLatin1String(name));
}

// An empty column reads as no value; the beam analysis counts it as 0.
OptNum column(const TField* f)
{
    if (!f)
        return std::nullopt;
    double value = 0;
    switch (f->read_number(value)) {
    case TField::Content::Empty:
        return std::nullopt;
    case TField::Content::Number:
        return value;
    case TField::Content::Other:
        break;
    }
    if (f->IsNull() || f->TextIsEmpty(true))
        return std::nullopt;
    return f->AsFloat();
}

QString text_column(const TField* f)
{
    return f ? f->AsString() : QString();
}

void set_column(TRowWriter& w, TField* f, const OptNum& v)
{
    if (v)
        w.setAsFloat(f, *v);
    else
        w.setAsString(f, QString());
}

std::vector<StageSupportRow> read_supports(TADOQuery& q)
{
    std::vector<StageSupportRow> rows;
    const int n = q.RecordCount();
    q.First();
    TField* x1 = beam_field(q, "X1");
    TField* x3 = beam_field(q, "X3");
    TField* c3 = beam_field(q, "C3");
    TField* direction = beam_field(q, "Richtung");
    TField* kind = beam_field(q, "LK");
    TField* part = beam_field(q, "Bauteil");
    rows.reserve(std::size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        StageSupportRow r;
        r.source = i;
        r.X1 = column(x1);
        r.X3 = column(x3);
        r.C3 = column(c3);
        r.Richtung = column(direction);
        r.LK = text_column(kind);
        r.Bauteil = text_column(part);
        rows.push_back(std::move(r));
        q.Next();
    }
    return rows;
}

std::vector<StageLoadRow> read_loads(TADOQuery& q)
{
    std::vector<StageLoadRow> rows;
    const int n = q.RecordCount();
    q.First();
    TField* x1 = beam_field(q, "X1");
    TField* force = beam_field(q, "Kraft");
    TField* moment = beam_field(q, "Moment");
    TField* shear = beam_field(q, "Querkraft");
    TField* be = beam_field(q, "BE");
    TField* direction = beam_field(q, "Richtung");
    TField* name = beam_field(q, "Bezeichnung");
    rows.reserve(std::size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        StageLoadRow r;
        r.source = i;
        r.X1 = column(x1);
        r.Kraft = column(force);
        r.Moment = column(moment);
        r.Querkraft = column(shear);
        r.BE = column(be);
        r.Richtung = column(direction);
        r.Bezeichnung = text_column(name);
        rows.push_back(std::move(r));
        q.Next();
    }
    return rows;
}

// The load model's rows held for this stage, as read_loads reads them once
// written: an empty value reads as none, a text as it is.
std::vector<StageLoadRow> held_loads(const std::vector<KraftRow>& held)
{
    std::vector<StageLoadRow> rows;
    rows.reserve(held.size());
    for (const KraftRow& k : held) {
        StageLoadRow& r = rows.emplace_back();
        r.source = int(rows.size()) - 1;
        r.X1 = k.X1;
        r.Kraft = k.Kraft;
        r.Moment = k.Moment;
        r.Querkraft = k.Querkraft;
        r.BE = k.BE;
        r.Richtung = k.Richtung;
        r.Bezeichnung = k.Bezeichnung;
    }
    return rows;
}

std::vector<QKRow> read_distributed_loads()
{
    std::vector<QKRow> rows;
    DataModule1->ADOConnection_KR->setConnected(true);
    TADOQuery& q = *DataModule1->ADOQuery_BE_QK;
    q.Open();
    const int n = q.RecordCount();
    q.First();
    TField* x1 = beam_field(q, "X1");
    TField* be = beam_field(q, "BE");
    TField* shear = beam_field(q, "Querkraft");
    TField* direction = beam_field(q, "Richtung");
    TField* name = beam_field(q, "Bezeichnung");
    for (int i = 0; i < n; ++i) {
        QKRow r;
        r.X1 = column(x1);
        r.BE = column(be);
        r.Querkraft = column(shear);
        r.Richtung = column(direction);
        r.Bezeichnung = text_column(name);
        rows.push_back(std::move(r));
        q.Next();
    }
    q.Close();
    DataModule1->ADOConnection_KR->setConnected(false);
    return rows;
}

// Writes X1, X3 and C3 of the rows the stage kept and deletes the others.
void write_supports(TADOQuery& q, const std::vector<StageSupportRow>& rows)
{
    const int n = q.RecordCount();
    std::vector<const StageSupportRow*> bySource(static_cast<std::size_t>(n), nullptr);
    for (const auto& r : rows)
        if (r.source >= 0 && r.source < n)
            bySource[static_cast<std::size_t>(r.source)] = &r;
    q.First();
    TField* x1 = nullptr;
    TField* x3 = nullptr;
    TField* c3 = nullptr;
    TRowWriter w(q, TRowWriter::EditRows);
    for (int i = 0; i < n; ++i) {
        if (const StageSupportRow* r = bySource[static_cast<std::size_t>(i)]) {
            w.begin();
            if (!x1)
                x1 = beam_required_field(q, "X1");
            set_column(w, x1, r->X1);
            if (r->X3) {
                if (!x3)
                    x3 = beam_required_field(q, "X3");
                set_column(w, x3, r->X3);
            }
            if (r->C3) {
                if (!c3)
                    c3 = beam_required_field(q, "C3");
                set_column(w, c3, r->C3);
            }
            w.post();
        }
        q.Next();
    }
    for (int i = n - 1; i >= 0; --i)
        if (!bySource[static_cast<std::size_t>(i)]) {
            q.setRecNo(i + 1);
            q.Delete();
        }
}

void write_loads(TADOQuery& q, const std::vector<StageLoadRow>& rows)
{
    const int m = q.RecordCount();
    q.First();
    if (q.RecordCount() == m) {
        q.delete_all_rows();
    } else {
        for (int i = 0; i < m; ++i)
            q.Delete();
    }
    static const char* const names[] = {"X1", "Kraft", "Moment", "Querkraft", "BE", "Richtung", "Bezeichnung"};
    TField* f[std::size(names)] = {};
    {
        TRowWriter w(q, TRowWriter::AppendRowsInBulk);
        for (const StageLoadRow& r : rows) {
            w.begin();
            if (!f[0])
                for (std::size_t i = 0; i < std::size(names); ++i)
                    f[i] = beam_required_field(q, names[i]);
            set_column(w, f[0], r.X1);
            set_column(w, f[1], r.Kraft);
            set_column(w, f[2], r.Moment);
            set_column(w, f[3], r.Querkraft);
            set_column(w, f[4], r.BE);
            set_column(w, f[5], r.Richtung);
            w.setAsString(f[6], r.Bezeichnung);
            w.post();
        }
        w.finish();
    }
    q.setSort(QStringLiteral("X1, Kraft, Moment, Querkraft, BE, Richtung"));
}

// The rail engine's moment distribution, by its grids and buttons: the span
// data go into its input grid, the own result into row 95 of its result
// grid; the engine's end moments in row 90 replace the own ones.
bool engine_distribution(const BeamSpanData& d, bool firstFixed, bool lastFixed, double memberEnd,
                         std::vector<double>& finalLeft, std::vector<double>& finalRight)
{
    Tberechnung_DE* f = berechnung_DE;
    TStringGrid* g1 = f->StringGrid1;
    TStringGrid* g2 = f->StringGrid2;
    TStringGrid* g3 = f->StringGrid3;
    g1->ClearCells();
    g2->ClearCells();
    g2->setRowCount(100);
    g3->ClearCells();

    const int e = d.supports;
    const int endCode = engine_end_code(firstFixed, lastFixed);
    const int N = engine_column_count(e, endCode);
    g1->setColCount(N);
    if (g1->rowCount() < 4)
        g1->setRowCount(4);
    // The input cells go straight into the grid.
    bool firstSpanHeld = false;
    engine_input_cells(d, endCode, memberEnd, [&](int c, int r, const QString& t) {
        g1->setCells(c, r, t);
        if (c == 2 && r == 0)
            firstSpanHeld = t == QLatin1String("1(L)");
    });
    if (g2->colCount() < N)
        g2->setColCount(N);
    for (const auto& [c, t] : engine_own_row(d, firstSpanHeld))
        g2->setCells(c, 95, t);

    if (ZelPlan->L_Lager->down())
        return false;
    f->Berechnung_Pontix->Click();
    f->momentenvergleich_Pontix->Click();
    QStringList headers, row90;
    const int columns = std::max(3 * e, g2->colCount());
    headers.reserve(columns);
    row90.reserve(columns);
    for (int c = 0; c < columns; ++c) {
        headers << g2->cells(c, 0);
        row90 << g2->cells(c, 90);
    }
    const std::optional<EngineMoments> m = engine_moments(headers, row90, e);
    if (!m)
        return false;
    for (const auto& [c, t] : m->row96)
        g2->setCells(c, 96, t);
    for (std::size_t i = 0; i < m->finalLeft.size() && i < finalLeft.size(); ++i) {
        finalLeft[i] = m->finalLeft[i];
        finalRight[i] = m->finalRight[i];
    }
    return true;
}

void show_refusal(int kindText)
{
    ZelPlan->SpeedButton28->setDown(false);
    QString text = lookup_text(462, 0) + QLatin1Char(' ') + lookup_text(kindText, 0);
    text += kindText == kTextSupportElement ? QStringLiteral(" SMD ") : QStringLiteral(" ");
    text += lookup_text(409, 0) + QLatin1Char('!');
    Application->MessageBox(text, lookup_text(461, 0), MB_OK);
}

// The record the result views read: the first hundred entries.
void fill_solver_state(const BeamStageOutput& out)
{
    TBeamSolverState& st = beam_solver_state();
    const BeamSpanData& d = out.result.spans;
    const std::size_t n = std::min<std::size_t>(d.spanStart.size(), kBeamSolverSlots);
    for (std::size_t i = 0; i < n; ++i) {
        st.spanType[i] = d.spanType[i];
        st.spanStart[i] = d.spanStart[i];
        st.spanEnd[i] = d.spanEnd[i];
        st.reactionLeft[i] = d.reactionLeft[i];
        st.reactionRight[i] = d.reactionRight[i];
        st.momentLeft[i] = d.momentLeft[i];
        st.momentRight[i] = d.momentRight[i];
        st.finalMomentLeft[i] = d.finalMomentLeft[i];
        st.finalMomentRight[i] = d.finalMomentRight[i];
        st.slopeStart[i] = d.slopeStart[i];
        st.slopeEnd[i] = d.slopeEnd[i];
    }
    st.firstSupportLoad = d.firstSupportLoad;
    const std::size_t m = std::min<std::size_t>(out.loadRows.size(), kBeamSolverSlots);
    for (std::size_t j = 0; j < m; ++j) {
        st.loadX[j] = static_cast<float>(out.loadRows[j].x);
        st.loadForce[j] = static_cast<float>(out.loadRows[j].force);
        st.loadMoment[j] = static_cast<float>(out.loadRows[j].moment);
        st.loadQ[j] = static_cast<float>(out.loadRows[j].q);
    }
}

// A deflection line written again but for the common case: a line set as
// text, or the last one taking the moment of the line before it.
[[gnu::noinline]] void rewrite_line_otherwise(TStrings& list, int j, const TCarriedNumbers* numbers,
                                              const BeamSample& s, bool takesPreviousMoment)
{
    if (numbers) {
        // The line's x and W stay; the moment is that of the line before
        // as its text reads.
        const TCarriedNumbers* previous = list.Numbers(j - 1);
        const double moment = previous ? deflection_line_fields(*previous).moment
                                       : StrToFloat(extract_field(list[j - 1], 4));
        list.setNumbers(j, deflection_line_numbers(deflection_line_x(numbers->values), s.y, s.yTotal,
                                                   numbers->field(), moment, true));
        return;
    }
    const QString old = list[j];
    QString moment = extract_field(old, 4);
    if (takesPreviousMoment)
        moment = FormatFloat("0.0000", StrToFloat(extract_field(list[j - 1], 4)));
    list.setStrings(j, extract_field(old, 0) + ';' + FormatFloat("0.0000", s.y) + ';' + FormatFloat("0.0000", s.yTotal)
                           + ';' + extract_field(old, 3) + ';' + moment + ';');
}

}   // namespace

void run_beam_analysis_stage()
{
    const int k = StrToInt(Statik1->konstruk->caption());
    const double G = StrToFloat(speicher->GK->text());
    TADOQuery& abschn = *DataModule1->ADOQuery_BE_ABSCHN;
    TADOQuery& kraft = *DataModule1->ADOQuery_BE_KRAFT;
    speicher->ListB_XYV->items().Clear();

    const std::vector<QKRow>* heldQk = held_qk_rows();
    const std::vector<QKRow> qk = heldQk ? *heldQk : read_distributed_loads();
    if (heldQk) {
        // Left as reading them leaves them.
        DataModule1->ADOQuery_BE_QK->Close();
        DataModule1->ADOConnection_KR->setConnected(false);
    }
    const TBeamSolverState& st = beam_solver_state();
    BeamStageInput in;
    in.supports = read_supports(abschn);
    const std::vector<KraftRow>* held = held_kraft_rows();
    in.loads = held ? held_loads(*held) : read_loads(kraft);
    // Every row comes back as a new one (no source row).
    in.mergeDistributed = [&qk](std::vector<StageLoadRow>& loads, const std::vector<double>& supportX) {
        merge_shear_forces(loads, qk, supportX);
    };
    in.memberFound = Graph01->Steuerung->tag() == 1;
    in.construction = k;
    in.selfWeight = G;
    in.sectionModulus = speicher->WY->text();
    in.firePicture = Statik1->Image_brand->visible();
    in.memberStart = st.memberStart;
    in.memberEnd = st.memberEnd;
    in.bendingStiffness = st.bendingStiffness;
    const bool firstFixed = !in.supports.empty() && in.supports.front().Bauteil == QLatin1String("FF");
    const bool lastFixed = !in.supports.empty() && in.supports.back().Bauteil == QLatin1String("FF");
    const double memberEnd = st.memberEnd;
    in.distribution = [=](const BeamSpanData& d, std::vector<double>& fl, std::vector<double>& fr) {
        return engine_distribution(d, firstFixed, lastFixed, memberEnd, fl, fr);
    };

    const BeamStageOutput out = run_beam_stage(in);
    write_in_one_commit([&] {
        write_supports(abschn, out.supports);
        write_loads(kraft, out.loads);
    });
    release_held_kraft_rows();
    // The lines carry their numbers: the next stages read those, and the
    // texts are made only for a reader of the text. The writes above leave
    // the vector unit slowed down (see VectorUnit.h).
    clear_upper_vector_state();
    TStrings& list = speicher->ListB_XYV->items();
    if (deflection_line_takes(in.sectionModulus)) {
        // All at once: the samples come in order, so each line only needs
        // to be compared with the one before it.
        const BeamSample* samples = out.samples.data();
        list.AddNumberLines(&kDeflectionLineKind, in.sectionModulus, int(out.samples.size()), [samples](int k) {
            const BeamSample& s = samples[k];
            return deflection_line_keyed_values(s.x, s.y, s.yTotal, s.moment);
        });
    } else {
        for (const BeamSample& s : out.samples)
            list.Add(beam_list_line(s.x, s.y, s.yTotal, in.sectionModulus, s.moment));
    }
    fill_solver_state(out);
    abschn.setSort(QStringLiteral("X1, X2, X3"));
    for (int kind : out.refusals)
        show_refusal(kind);
}

void run_deflection_stage()
{
    TADOQuery& q = *DataModule1->ADOQuery_BE_ABSCHN;
    const TBeamSolverState& st = beam_solver_state();
    DeflectionStageInput in;
    in.construction = StrToInt(Statik1->konstruk->caption());
    in.bendingStiffness = st.bendingStiffness;
    const int n = q.RecordCount();
    q.First();
    if (n > 0) {
        TField* x1 = beam_required_field(q, "X1");
        TField* x3 = beam_required_field(q, "X3");
        TField* kind = beam_field(q, "LK");
        TField* part = beam_field(q, "Bauteil");
        TField* direction = beam_field(q, "Richtung");
        TField* spring = beam_field(q, "C1");
        TField* rotation = beam_field(q, "Cw1");
        TField* rod = beam_field(q, "Fklang");
        TField* y1 = beam_field(q, "Y1");
        in.supports.reserve(std::size_t(n));
        for (int i = 0; i < n; ++i) {
            DeflectionSupport s;
            s.x = x1->AsFloat();
            s.force = parse_number(x3->AsString());
            s.kind = text_column(kind);
            s.part = text_column(part);
            const OptNum dir = column(direction);
            s.hasDirection = dir.has_value();
            s.direction = static_cast<int>(std::trunc(dir.value_or(0)));
            const OptNum c1 = column(spring);
            s.hasSpring = c1.has_value();
            s.spring = c1.value_or(0);
            const OptNum cw = column(rotation);
            s.hasRotation = cw.has_value();
            s.rotation = cw.value_or(0);
            s.rodLength = column(rod).value_or(0);
            s.y1 = column(y1).value_or(0);
            in.supports.push_back(std::move(s));
            q.Next();
        }
    }
    // The row reads above leave the vector unit slowed down (see VectorUnit.h).
    clear_upper_vector_state();
    TStrings& list = speicher->ListB_XYV->items();
    const int nL = list.Count();
    // The lines' buffer is kept from run to run, emptied: a fresh one of
    // this size costs more in new pages than filling it does.
    static std::vector<BeamSample> lineBuffer;
    in.line = std::move(lineBuffer);
    in.line.clear();
    in.line.resize(std::size_t(nL));
    BeamSample* samples = in.line.data();
    for (int j = 0; j < nL; ++j) {
        // Runs of lines made from numbers at once, a line set as text alone.
        j = list.readNumberLines(j, nL, [samples](int i, const TCarriedNumbers& numbers) {
            const DeflectionLineFields f = deflection_line_fields(numbers);
            BeamSample& s = samples[i];
            s.x = f.x;
            s.y = f.y;
            s.yTotal = f.yTotal;
            s.moment = f.moment;
        });
        if (j == nL)
            break;
        const QString l = list[j];
        BeamSample& s = samples[j];
        s.x = StrToFloat(extract_field(l, 0));
        s.y = StrToFloat(extract_field(l, 1));
        s.yTotal = StrToFloat(extract_field(l, 2));
        s.moment = StrToFloat(extract_field(l, 4));
    }
    for (int p = 0; p < kBeamSolverSlots; ++p) {
        in.spanStart.push_back(st.spanStart[static_cast<std::size_t>(p)]);
        in.spanEnd.push_back(st.spanEnd[static_cast<std::size_t>(p)]);
    }
    in.spanType1 = st.spanType[1];
    in.fire = ZelPlan->feuer->tag() == 1 && Statik1->RG_brand->visible();
    in.fireChoice = Statik1->RG_brand->itemIndex();
    in.chosenTemperature = parse_number(Graph01->SpeedButtonbrand->caption());
    in.railHeight = parse_number(DBTeile->Panel2->caption());
    in.frameBeamWithoutFire = Graph01->nolvat->caption() == QLatin1String("stf") && ZelPlan->feuer->tag() == 0;
    in.frameEnds = datenformular->ListBox1->items().Count() > 0;

    // The stage rewrites the lines' buffer in place; it goes back to be
    // kept at the end.
    DeflectionStageResult r = beam_deflection_stage(std::move(in));

    write_in_one_commit([&] {
        q.First();
        TField* y1 = nullptr;
        TField* db1 = nullptr;
        TRowWriter w(q, TRowWriter::EditRows);
        for (int i = 0; i < n; ++i) {
            w.begin();
            if (!y1) {
                y1 = beam_required_field(q, "Y1");
                db1 = beam_required_field(q, "DB1");
            }
            w.setAsFloat(y1, r.y1[static_cast<std::size_t>(i)]);
            w.setAsFloat(db1, r.db1[static_cast<std::size_t>(i)]);
            w.post();
            q.Next();
        }
    });
    q.setSort(QStringLiteral("X1, X2, X3"));

    // The row writes above leave the vector unit slowed down.
    clear_upper_vector_state();
    // One line after the other; the lines that keep their places (all but
    // those sharing their x with a neighbour) cost no look at the others.
    const bool lastTakesPreviousMoment = r.lastTakesPreviousMoment;
    const std::uint8_t* rewritten = r.rewritten.data();
    const BeamSample* line = r.line.data();
    list.setNumberValuesOf(0, nL, [rewritten, line, lastTakesPreviousMoment, nL, &list](
                                      int j, const TCarriedNumbers* numbers, TLineValues& values) {
        if (!rewritten[j])
            return TLineRewrite::Kept;
        const BeamSample& s = line[j];
        if (numbers && !(lastTakesPreviousMoment && j == nL - 1 && j > 0)) {
            // The line's x, W and moment stay; they are numbers, as a line
            // carries them.
            return deflection_line_again_values(numbers->values, s.y, s.yTotal, values) ? TLineRewrite::NumberValues
                                                                                         : TLineRewrite::Values;
        }
        rewrite_line_otherwise(list, j, numbers, s, lastTakesPreviousMoment && j == nL - 1 && j > 0);
        return TLineRewrite::Kept;
    });
    if (r.panels) {
        brand->Panel18->setCaption(FloatToStr(r.difference));
        brand->Panel26->setCaption(FloatToStr(r.maxTotal));
        brand->Panel25->setCaption(FloatToStr(r.ownAtMax));
    }
    lineBuffer = std::move(r.line);
}
