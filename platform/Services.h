/*
 * Bundles references to the twelve services without owning them: whoever builds it supplies every
 * one and keeps them alive as long as the bundle is used. A copy shares the same services, and
 * references cannot be rebound later.
 */
#pragma once
// Every platform service, handed to whoever needs them.
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/FileSystem.h"
#include "platform/Help.h"
#include "platform/Instance.h"
#include "platform/Pictures.h"
#include "platform/Printer.h"
#include "platform/Process.h"
#include "platform/TextMetrics.h"
#include "platform/Ui.h"

namespace platform {

struct Services {
    Ui& ui;
    FileSystem& fs;
    Database& db;
    Clipboard& clipboard;
    Printer& printer;
    Help& help;
    Process& process;
    Instance& instance;
    Application& application;
    Clock& clock;
    TextMetrics& metrics;
    Pictures& pictures;
};

} // namespace platform
