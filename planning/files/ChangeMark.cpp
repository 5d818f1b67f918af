#include "ChangeMark.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "Zelpl01.h"
#include "Axialu.h"
#include "ComCtrls.h"
#include "ConstructionFile.h"
#include "F_punkte.h"
#include "FileState.h"
#include "FixedPointLines.h"
#include "L_bogen.h"
#include "SavedState.h"
#include "TextLookup.h"
#include "U_bogenu.h"
#include "Zfl01.h"
#include "datenmodul1.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <array>
#include <optional>

namespace change_mark {

namespace {

saved_state::SavedState& construction_state()
{
    static saved_state::SavedState state;
    return state;
}

std::array<saved_state::SavedState, 4>& fixed_point_states()
{
    static std::array<saved_state::SavedState, 4> states;
    return states;
}

// The rows as the last look found them, each with its digest: a row whose
// stored values are the same needs no text made of its numbers again.
struct SeenRow {
    std::vector<QVariant> values;
    int length = 0;
    QByteArray digest;
};

std::vector<SeenRow>& seen_rows()
{
    static std::vector<SeenRow> rows;
    return rows;
}

// Opened or started new while a row was still being edited: the
// construction as it stands at the next look is the saved one.
bool& baseline_pending()
{
    static bool pending = false;
    return pending;
}

// The construction's digest as the writer would write it now; none while
// a row is being edited (its values are not the construction's yet) or
// without the construction's table.
std::optional<QByteArray> construction_now()
{
    if (!DataModule1.existing() || !Graph01.existing())
        return std::nullopt;
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    if (!ohne || !ohne->Active() || ohne->State() != dsBrowse)
        return std::nullopt;
    using namespace construction_file;
    const ConstructionFile header = construction_files::gather_construction(false);
    const int length = record_length(header.tag);
    std::vector<const TField*> fields;
    for (const QString& name : field_names())
        fields.push_back(&ohne->FieldByName(name));
    const int n = ohne->RecordCount();
    std::vector<SeenRow>& seen = seen_rows();
    seen.resize(std::size_t(n));
    std::vector<QByteArray> digests;
    digests.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        SeenRow& row = seen[std::size_t(i)];
        bool same = row.length == length && row.values.size() == fields.size();
        for (std::size_t k = 0; same && k < fields.size(); ++k)
            same = row.values[k] == ohne->value_at(i, fields[k]->Index());
        if (!same) {
            ElementRecord r;
            row.values.resize(fields.size());
            for (std::size_t k = 0; k < fields.size(); ++k) {
                const QVariant& v = ohne->value_at(i, fields[k]->Index());
                row.values[k] = v;
                r[int(k)] = fields[k]->text_of(v);
            }
            row.length = length;
            row.digest = saved_state::element_digest(std::move(r), length);
        }
        digests.push_back(row.digest);
    }
    return saved_state::construction_digest(header, std::move(digests));
}

// A baseline waiting for the end of the open or New takes the construction
// as it stands now.
void settle_baseline()
{
    if (!baseline_pending())
        return;
    if (const auto now = construction_now()) {
        construction_state().remember(*now);
        baseline_pending() = false;
    }
}

TStatusBar* fixed_point_status(int module)
{
    switch (module) {
    case 0: return LBogen.existing() ? LBogen->StatusBar1 : nullptr;
    case 1: return UBogen.existing() ? UBogen->StatusBar1 : nullptr;
    case 2: return Axial.existing() ? Axial->StatusBar1 : nullptr;
    case 3: return Festp_01.existing() ? Festp_01->StatusBar1 : nullptr;
    default: return nullptr;
    }
}

std::optional<QByteArray> fixed_point_now(int module)
{
    if (!fixed_point_status(module))
        return std::nullopt;
    return saved_state::lines_digest(fixed_point_project_lines(module));
}

void show_in(TStatusBar* status, bool changed)
{
    TStatusPanel* panel = status ? status->Panels(0) : nullptr;
    if (!panel)
        return;
    const QString text = changed ? lookup_text(347) : QString();
    if (panel->text() != text)
        panel->setText(text);
}

// Shows the marks once the action that a click or key started has run;
// many events of one action make one refresh.
class ActionFollower : public QObject {
public:
    using QObject::QObject;

    void schedule()
    {
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] {
            pending_ = false;
            show();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::KeyRelease:
        case QEvent::Close:
            schedule();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    bool pending_ = false;
};

ActionFollower*& follower()
{
    static ActionFollower* f = nullptr;
    return f;
}

void show_soon()
{
    if (follower())
        follower()->schedule();
}

}  // namespace

void construction_saved(const construction_file::ConstructionFile& file)
{
    baseline_pending() = false;
    construction_state().remember(saved_state::construction_digest(file));
    show();
}

void construction_started()
{
    baseline_pending() = true;
    settle_baseline();
    show_soon();
}

bool construction_changed()
{
    settle_baseline();
    const auto now = construction_now();
    return now && construction_state().changed(*now);
}

saved_state::SavedState construction_baseline()
{
    settle_baseline();
    return construction_state();
}

void restore_construction_baseline(const saved_state::SavedState& state)
{
    baseline_pending() = false;
    construction_state() = state;
    show_soon();
}

void construction_declined()
{
    settle_baseline();
    if (const auto now = construction_now())
        construction_state().decline(*now);
}

bool construction_declined_as_it_is()
{
    settle_baseline();
    const auto now = construction_now();
    return now && construction_state().declined(*now);
}

void fixed_point_saved(int module, const QStringList& lines)
{
    if (module < 0 || module > 3)
        return;
    fixed_point_states()[std::size_t(module)].remember(saved_state::lines_digest(lines));
    show();
}

void fixed_point_started(int module)
{
    if (module < 0 || module > 3)
        return;
    if (const auto now = fixed_point_now(module))
        fixed_point_states()[std::size_t(module)].remember(*now);
    show();
}

void fixed_point_started_once(int module)
{
    if (module >= 0 && module <= 3 && !fixed_point_states()[std::size_t(module)].known())
        fixed_point_started(module);
}

bool fixed_point_changed(int module)
{
    if (module < 0 || module > 3)
        return false;
    const auto now = fixed_point_now(module);
    return now && fixed_point_states()[std::size_t(module)].changed(*now);
}

void show()
{
    try {
        settle_baseline();
        if (const auto now = construction_now(); now && construction_state().known())
            show_in(Graph01->StatusBar1, construction_state().changed(*now));
        for (int module = 0; module < 4; ++module)
            if (fixed_point_states()[std::size_t(module)].known())
                show_in(fixed_point_status(module), fixed_point_changed(module));
        // Undo is offered exactly while there is a step to take back,
        // whichever writer made it.
        if (ZelPlan && ZelPlan->Timer2->tag() >= 1 && DataModule1 && DataModule1->ADOQuery_BE_ohne->Active()) {
            const bool can = DataModule1->undoJournal.can_undo(*DataModule1->ADOQuery_BE_ohne);
            ZelPlan->N5->setEnabled(can);
            ZelPlan->SpeedButton13->setEnabled(can);
        }
    } catch (const std::exception&) {
        // The marks wait for the next action; the work itself is untouched.
    }
}

void follow_user_actions()
{
    if (follower() || !qApp)
        return;
    follower() = new ActionFollower(qApp);
    qApp->installEventFilter(follower());
}

}  // namespace change_mark
