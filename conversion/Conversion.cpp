// What the conversion subsystem puts into the registry.
#include "conversion/Conversion.h"
#include "conversion/Convert.h"
#include "conversion/Infos.h"
#include "conversion/OptionsConvert.h"

void EnregistreConversion(Contexte& ctx)
{
    EnregistreConvert(ctx);
    EnregistreOptionsConvert(ctx);
    EnregistreInfos(ctx);
}
