#pragma once
// Small readers of SQL text: what the old provider accepted that SQLite
// reads differently (the column name Index, rows in storage order) and the
// names of the :parameters a statement binds.
#include <QString>
#include <QStringList>

namespace sql_text {

// Quotes the bare word Index in a data statement: the program has a column
// of that name, which SQLite reserves.
QString quote_index_column(const QString& sql);

// Names of the :name parameters, in order of first use, without the colon.
QStringList parameter_names(const QString& sql);

// A simple select over one table ("select * from T [where ...] [order by ...]").
struct SelectShape {
    bool singleTable = false;
    QString table;       // without quotes
    QString columns;     // the text between SELECT and FROM
    QString rest;        // what follows the table name, without a closing ";"
    bool hasOrderBy = false;
    bool canAddOrder = false;  // no GROUP BY, LIMIT, UNION ...
};
SelectShape analyse_select(const QString& sql);

// Whether the statement returns rows (SELECT, WITH, PRAGMA ...).
bool returns_rows(const QString& sql);

// Whether a CREATE TABLE text declares its key AUTOINCREMENT ("PRIMARY KEY
// [ASC|DESC] AUTOINCREMENT") and names the word nowhere else outside
// literals, quoted names and comments.
bool declares_autoincrement_key(const QString& createTable);

// "name" with inner quotes doubled.
QString quote_identifier(const QString& name);

}
