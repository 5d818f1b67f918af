#include "ModuleReportFiles.h"

#include <algorithm>

namespace {

qsizetype module_report_name_start(const QString& path)
{
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
}

}  // namespace

QString module_report_pdf_proposal(const QString& projectPath)
{
    const qsizetype start = module_report_name_start(projectPath);
    QString name = projectPath.mid(start);
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return projectPath.left(start) + name + QStringLiteral(".pdf");
}

QString module_report_pdf_title(const QString& chosenPath)
{
    return chosenPath.mid(module_report_name_start(chosenPath));
}

LBendReportPages lbend_report_pages(bool pictureChosen, bool customerEdition)
{
    LBendReportPages p;
    p.page4 = pictureChosen;
    p.page1 = !customerEdition;
    p.page2 = customerEdition;
    return p;
}
