#pragma once
// One double of every platform service, for a test to hand around as platform::Services.
#include "platform/Services.h"
#include "platform/testing/FakeInstance.h"
#include "platform/testing/FakePictures.h"
#include "platform/testing/FixedTextMetrics.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/MemoryDatabase.h"
#include "platform/testing/MemoryFileSystem.h"
#include "platform/testing/RecordingApplication.h"
#include "platform/testing/RecordingClipboard.h"
#include "platform/testing/RecordingHelp.h"
#include "platform/testing/RecordingPrinter.h"
#include "platform/testing/RecordingProcess.h"
#include "platform/testing/ScriptedUi.h"

namespace platform::testing {

class TestServices {
public:
    ScriptedUi ui;
    MemoryFileSystem fs;
    MemoryDatabase db;
    RecordingClipboard clipboard;
    RecordingPrinter printer;
    RecordingHelp help;
    RecordingProcess process;
    FakeInstance instance;
    RecordingApplication application;
    ManualClock clock;
    FixedTextMetrics metrics;
    FakePictures pictures{fs};

    platform::Services services() { return services(ui); }
    // With the boxes shown through another Ui (the forms runtime's, which counts them).
    platform::Services services(Ui& shown)
    {
        return {shown,   fs,       db,          clipboard, printer, help,
                process, instance, application, clock,     metrics, pictures};
    }
};

} // namespace platform::testing
