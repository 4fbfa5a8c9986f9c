#pragma once

#include <QStringList>
#include <QTextStream>

// The subcommands of quilvane-cli. Each takes the arguments after its name and
// returns the exit status: 0 done, 1 the work failed, 2 bad input (with one
// clear line on err). None of them may crash on any input.
struct CliStreams
{
    QTextStream &out;
    QTextStream &err;
};

using CliCommandFunction = int (*)(const QStringList &arguments, CliStreams &streams);

struct CliCommand
{
    const char *name;
    const char *usage; // one line, shown by --help
    CliCommandFunction run;
};

// Every subcommand, in the order --help lists them.
const QList<CliCommand> &cliCommands();
