/*
 * Gives the three picture functions empty bodies, so calling them adds nothing to the sink.
 */
#include "WorldArt.h"
namespace gen { namespace world {
void AddOverlayPictures(AtlasSink&) {}
void AddProjectilePictures(AtlasSink&) {}
void AddEffectPictures(AtlasSink&) {}
}}
