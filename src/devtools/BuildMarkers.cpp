/*
 * Logs the name of a marked object that starts in the running game, which shows that packaging
 * left it in; the marker with two wanted states only describes them here.
 */
#include "devtools/BuildMarkers.h"

#include "engine/scene/Describe.h"
#include "platform/Log.h"

REGISTER_COMPONENT(DeleteOnBuild);
REGISTER_COMPONENT(DeleteOnLiveBuild);
REGISTER_COMPONENT(EnableDisableOnBuild);
REGISTER_COMPONENT(DisableIfIOS);

void DeleteOnBuild::OnStart() {
    Log::Info("Ittem {} not destroyed", GetObject().Name());
}

void DeleteOnLiveBuild::OnStart() {
    Log::Info("Item {} not destroyed", GetObject().Name());
}

void EnableDisableOnBuild::Describe(Fields& fields) {
    FIELD(mWantedStateOnBuild);
    FIELD(mWantedStateOnEdit);
}
