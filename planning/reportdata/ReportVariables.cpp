#include "ReportVariables.h"

#include "Brandu.h"
#include "ExtCtrls.h"
#include "Folders.h"
#include "Menus.h"
#include "ReportRun.h"
#include "ReportVariableNames.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Statik01.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "datenmodul1.h"

#include "Report.h"
#include "UserDataSet.h"

QString ReportCall::data_file(const QString& fileName) const
{
    return join_path(dataFolder, fileName);
}

QString ReportCall::shipped_file(const QString& fileName) const
{
    return join_path(join_path(programFolder, QStringLiteral("Data")), fileName);
}

void ReportBranchTable::add(const QString& chainName, ReportBranch branch)
{
    branches_.insert(chainName, std::move(branch));
}

void ReportBranchTable::add_block(const QString& afterName, ReportBranch block)
{
    blocks_[afterName].push_back(std::move(block));
}

const ReportBranch* ReportBranchTable::branch(const QString& chainName) const
{
    auto it = branches_.constFind(chainName);
    return it == branches_.cend() ? nullptr : &*it;
}

const std::vector<ReportBranch>* ReportBranchTable::blocks_after(const QString& chainName) const
{
    auto it = blocks_.constFind(chainName);
    return it == blocks_.cend() ? nullptr : &*it;
}

namespace {

// The chain with its branches resolved once: walking it is then a string
// comparison per entry.
struct ReportChainStep {
    QString name;
    const ReportBranch* branch = nullptr;
    const std::vector<ReportBranch>* blocks = nullptr;
};

const ReportBranchTable& report_branch_table()
{
    static const ReportBranchTable table = [] {
        ReportBranchTable t;
        add_title_block_branches(t);
        add_system_data_branches(t);
        add_statics_row_branches(t);
        add_fire_case_branches(t);
        add_fixed_point_pipe_branches(t);
        add_trestle_branches(t);
        add_drawing_branches(t);
        add_fixing_branches(t);
        add_portal_branches(t);
        add_portal_parts_branches(t);
        add_manual_branches(t);
        add_material_branches(t);
        add_information_branches(t);
        return t;
    }();
    return table;
}

const std::vector<ReportChainStep>& report_chain_steps()
{
    static const std::vector<ReportChainStep> steps = [] {
        const ReportBranchTable& table = report_branch_table();
        std::vector<ReportChainStep> s;
        for (const QString& name : report_variable_chain())
            s.push_back({name, table.branch(name), table.blocks_after(name)});
        return s;
    }();
    return steps;
}

}  // namespace

QVariant report_variable(const QString& name)
{
    ReportCall call;
    call.name = name;
    call.k = StrToInt(Statik1 ? Statik1->konstruk->caption() : QStringLiteral("0"));
    call.programFolder = WERBUNG ? WERBUNG->Edit1->text() : program_folder();
    while (call.programFolder.endsWith(QLatin1Char('/')) || call.programFolder.endsWith(QLatin1Char('\\')))
        call.programFolder.chop(1);
    call.dataFolder = user_data_folder();

    bool known = false;
    for (const ReportChainStep& step : report_chain_steps()) {
        if (report_names_equal(step.name, name)) {
            known = true;
            if (step.branch)
                (*step.branch)(call);
        }
        if (step.blocks)
            for (const ReportBranch& block : *step.blocks)
                block(call);
    }
    if (!known)
        return QVariant();
    return QVariant(call.value.value_or(QString()));
}

void install_report_variable_provider()
{
    if (DataModule1)
        DataModule1->frxReport1->setVariableProvider(&report_variable);
}

bool report_module_is(int m)
{
    if (const ReportRun* run = current_report_run())
        return run->module == m;
    if (!ZelPlan)
        return false;
    TMenuItem* items[] = {ZelPlan->Vorschauneu1, ZelPlan->Vorschauneu2, ZelPlan->Vorschauneu3,
                          ZelPlan->Vorschauneu4, ZelPlan->Vorschauneu5};
    return m >= 1 && m <= 5 && items[m - 1] && items[m - 1]->tag() == 1;
}

bool report_fire_case()
{
    if (!brand || brand->tag() != 1)
        return false;
    for (int m = 2; m <= 5; ++m)
        if (report_module_is(m))
            return false;
    return true;
}

int report_rec_no(const QString& dataSet)
{
    if (!DataModule1)
        return 0;
    UserDataSet* set = DataModule1->frxReport1->findDataSet(dataSet);
    return set ? set->RecNo() : 0;
}

QString report_line(const QStringList& lines, int n)
{
    return n >= 0 && n < lines.size() ? lines.at(n) : QString();
}

QString report_line_list(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    if (ZelPlan && ZelPlan->Memo2)
        ZelPlan->Memo2->lines().setText(text);
    return text;
}
