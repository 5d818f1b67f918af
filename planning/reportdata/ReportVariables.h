#pragma once
// The report variable provider: the one function the report object asks for
// the value of every "[name]" of a template while it prepares the pages.
//
// It walks the chain of names (report_variable_chain) in order. Every name
// that equals the asked one without regard to letter case runs its branch;
// the branches of one family read the windows, lists and run context at that
// moment and set the value as a text; the last setting stands. Shared blocks
// run on every call at their place in the chain, whatever the name, because
// later branches read what they compute. A chain name always answers a text
// (empty when no branch set one); any other name answers an invalid QVariant,
// which the report engine reports as an unknown variable.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

// One call of the provider.
struct ReportCall {
    QString name;           // as the template wrote it
    int k = 0;              // construction kind: 0 walls/portals/pipe clamp, 1 ceiling, 2 floor
    QString programFolder;  // the installation folder (WERBUNG.Edit1), no closing separator
    QString dataFolder;     // the per-user data folder the pictures go to
    QString W, W2, X;       // work texts, empty at the start of every call
    // What the shared blocks computed on this call, by a key of the block's own.
    QHash<QString, QString> shared;
    std::optional<QString> value;

    void set(const QString& text) { value = text; }
    // dataFolder/fileName and programFolder/Data/fileName.
    QString data_file(const QString& fileName) const;
    QString shipped_file(const QString& fileName) const;
};

using ReportBranch = std::function<void(ReportCall&)>;

class ReportBranchTable {
public:
    // The branch of a chain name, spelt exactly as in the chain (two chain
    // names that differ in letter case have a branch each). A name that
    // stands twice in the chain runs its branch at both places.
    void add(const QString& chainName, ReportBranch branch);
    // A block that runs on every call right after the chain name afterName.
    void add_block(const QString& afterName, ReportBranch block);

    const ReportBranch* branch(const QString& chainName) const;
    const std::vector<ReportBranch>* blocks_after(const QString& chainName) const;

private:
    QHash<QString, ReportBranch> branches_;
    QHash<QString, std::vector<ReportBranch>> blocks_;
};

// The families, each in a file of its own; each adds its branches and blocks.
void add_title_block_branches(ReportBranchTable& table);     // units, cover page, title block, footer
void add_system_data_branches(ReportBranchTable& table);     // system data, material, warnings, remarks
void add_statics_row_branches(ReportBranchTable& table);     // point loads, distributed loads, bearings
void add_fire_case_branches(ReportBranchTable& table);       // fire case and deflection limits
void add_drawing_branches(ReportBranchTable& table);         // drawings, guide pages, stresses, deflections
void add_fixing_branches(ReportBranchTable& table);          // fixings, buckling, anchors, notes, remarks
void add_fixed_point_pipe_branches(ReportBranchTable& table);  // L-bend, U-bend, axial pipe data
void add_trestle_branches(ReportBranchTable& table);         // trestle and order list
void add_portal_branches(ReportBranchTable& table);          // portal drawings, loads, levels, profiles
void add_portal_parts_branches(ReportBranchTable& table);    // portal parts list and frame forces
void add_manual_branches(ReportBranchTable& table);          // the user manual
void add_material_branches(ReportBranchTable& table);        // materials, pipe clamp, L-bend picture
void add_information_branches(ReportBranchTable& table);     // the catalogue page's information documents

// The provider. Throws what a branch throws (a caption that does not
// convert, a picture that cannot be written): the report run then stops
// with that message.
QVariant report_variable(const QString& name);
// Sets the provider on DataModule1->frxReport1.
void install_report_variable_provider();

// ---- helpers the families share

// True when module m (1 statics, 2 L-bend, 3 U-bend, 4 axial, 5 trestle) is
// the current report module: the run's module while a report command runs,
// else the Tag of TZelPlan.Vorschauneu<m> is 1.
bool report_module_is(int m);
// True when the report being prepared is a fire-case design: the statics
// construction is calculated for the fire case (Tbrand.Tag = 1) and the
// report is one of the statics family. A fixed-point module's report is
// never one, whatever construction the statics module holds beside it.
bool report_fire_case();
// Record number of a user data set of DataModule1 (0 when it has none).
int report_rec_no(const QString& dataSet);
// Line n of a list, empty when there is no such line.
QString report_line(const QStringList& lines, int n);
// The line-list pattern: the lines through TZelPlan.Memo2, each one closed
// by CR LF, the last one too.
QString report_line_list(const QStringList& lines);
