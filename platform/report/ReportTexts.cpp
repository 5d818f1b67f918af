#include "ReportTexts.h"

#include <array>

namespace {

std::function<QString(ReportText)>& source()
{
    static std::function<QString(ReportText)> s;
    return s;
}

// Key and number of values of each text, in the order of ReportText.
struct Key {
    const char* name;
    int values;
};
constexpr std::array<Key, size_t(ReportText::Count)> keys{{
    {"print-job-running", 0},      {"no-printer", 0},         {"printer-missing", 1},
    {"print-not-started", 0},      {"file-not-writable", 1},  {"print-failed", 0},
    {"output-not-started", 0},     {"page-not-started", 0},   {"pdf-properties-not-set", 0},
    {"pdf-not-written", 2},        {"copies-below-one", 0},   {"no-pdf-file-name", 0},
    {"no-such-page", 1},           {"unknown-variable", 1},   {"no-template", 0},
    {"no-visible-page", 0},        {"not-prepared", 0},       {"value-missing", 0},
    {"no-page", 0},
    {"picture-not-read", 2},       {"data-set-missing", 1},   {"template-not-found", 1},
    {"template-not-read", 2},      {"template-damaged", 1},   {"line", 1},
    {"no-report-element", 0},      {"report-expected", 1},    {"no-pages", 0},
    {"unknown-element", 1},        {"text-not-allowed", 1},   {"unknown-attribute", 2},
    {"invalid-value", 2},          {"margins-fill-page", 0},  {"header-footer-fill-page", 1},
    {"data-band-without-set", 0},  {"font-size-not-positive", 0}, {"no-child-elements", 1},
    {"preview", 0},                {"page-of", 1},            {"whole-page", 0},
    {"page-width", 0},             {"find-text", 0},          {"find", 0},
    {"print", 0},                  {"close", 0},              {"not-found", 1},
    {"save-pdf", 0},               {"pdf-file", 0},
}};

}

void set_report_texts(std::function<QString(ReportText)> s)
{
    source() = std::move(s);
}

QString report_text(ReportText text)
{
    const size_t i = size_t(text);
    if (i >= keys.size())
        return {};
    if (source()) {
        const QString given = source()(text);
        if (!given.isEmpty())
            return given;
    }
    QString key = QString::fromLatin1(keys[i].name);
    for (int v = 1; v <= keys[i].values; ++v)
        key += QStringLiteral(" %") + QString::number(v);
    return key;
}
