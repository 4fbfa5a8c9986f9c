#include "app/cli/CliCommands.h"

// Each subcommand lives in its own Cli<Name>.cpp; add it here to list it.

const QList<CliCommand> &cliCommands()
{
    static const QList<CliCommand> commands = {
    };
    return commands;
}
