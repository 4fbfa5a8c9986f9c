#include "app/cli/CliCommands.h"

// Each subcommand lives in its own Cli<Name>.cpp; add it here to list it.

int CliExtract(const QStringList &arguments, CliStreams &streams);
int CliExport(const QStringList &arguments, CliStreams &streams);

const QList<CliCommand> &cliCommands()
{
    static const QList<CliCommand> commands = {
        {"extract", "extract FILE... [--site D] [--category LABEL] [--affiliate ID]   read saved result pages into rows (JSON)", CliExtract},
        {"export", "export IN.qvp (--csv OUT | --txt OUT) [--affiliate ID]   write a project's product list as the Save commands do", CliExport},
    };
    return commands;
}
