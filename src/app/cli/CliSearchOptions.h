#pragma once

#include "harvest/SearchAddress.h"

#include <QString>
#include <QStringList>

// The search panel's choices as quilvane-cli options, shared by the url and
// search subcommands:
//   [--site amazon.com|amazon.co.uk] --phrase P [--department CODE] [--sort CODE]
//   [--price-low L] [--price-high H] [--rating N] [--discount N] [--exact]
// --rating N is the item "Greater > N"; --discount N is "N% off or more".
struct CliSearchOptions final
{
    SearchForm form;
    QString departmentLabel;
    QStringList rest; // arguments these options do not know, in order
    QString error;    // the first bad option, as one line

    static CliSearchOptions parse(const QStringList &arguments);
};
