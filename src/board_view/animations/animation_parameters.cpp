/*
 * Fills the animation parameters from a JSON table, with one Transfer overload for each kind of
 * block. Load reads the table and hands it to FromJson, the outermost overload asks for each named
 * block, and the block overloads pass their members on, down to curves and lists of missiles.
 * Inside a block each key is tied to a member by a string, and RejectOthers comes last, once all
 * known keys have been named. A new parameter therefore needs both a member and a line here:
 * without the line its key in the table is refused.
 */
#include "board_view/animations/animation_parameters.h"

#include "engine/content/content.h"
#include "engine/content/strict_fields.h"

namespace mv {

// A curve is written in the table as its bare list of keys, with no object around it. Curve is
// used beyond BasicMatch3, so this overload stands in mv; the overloads in the inner namespace
// hide its name from plain lookup there, and it is found through its argument types instead.
static void Transfer(JsonFields& json, Curve& curve) { Transfer(json, curve.keys); }

namespace BasicMatch3 {

static void Transfer(JsonFields& json, HomingFireworkParams& block) {
  StrictFields field(json);
  field("trailDestroyDelay", block.trailDestroyDelay);
  field("flyDuration", block.flyDuration);
  field("scaleCurve", block.scaleCurve);
  field("moveCurve", block.moveCurve);
  // This has to follow the last field call, because a key named after it would still count as
  // unknown.
  field.RejectOthers();
}

static void Transfer(JsonFields& json, DoubleFireworkParams& block) {
  StrictFields field(json);
  field("trailDestroyDelay", block.trailDestroyDelay);
  field("fireworkSpeed", block.fireworkSpeed);
  field("moveCurve", block.moveCurve);
  field.RejectOthers();
}

// Reads one element of a missiles list, so a misspelt key in a single missile is enough to refuse
// the whole table.
static void Transfer(JsonFields& json, MissileLaunch& block) {
  StrictFields field(json);
  field("launchPosOffset", block.launchPosOffset);
  field("launchAngle", block.launchAngle);
  field.RejectOthers();
}

static void Transfer(JsonFields& json, SingleFireworkExplosionParams& block) {
  StrictFields field(json);
  // These two keys stand directly in the block, since there is one launch here. The triple
  // firework and the combos hold the same pair inside each element of missiles.
  field("launchPosOffset", block.launchPosOffset);
  field("launchAngle", block.launchAngle);
  field("homingFireworkStartDelay", block.homingFireworkStartDelay);
  field("fireworkLaunchDelay", block.fireworkLaunchDelay);
  field("fireworkLaunchDuration", block.fireworkLaunchDuration);
  field("explosionAreaDelay", block.explosionAreaDelay);
  field("explosionAreaDuration", block.explosionAreaDuration);
  field("dropDestroyDelay", block.dropDestroyDelay);
  field("dropDestroyDuration", block.dropDestroyDuration);
  field("animationDuration", block.animationDuration);
  field.RejectOthers();
}

// Serves both the horizontal and the vertical block, which is why the offsets are named forward
// and backward and not by a side. Renaming a key here changes what both blocks must contain.
static void Transfer(JsonFields& json, LineFireworkExplosionParams& block) {
  StrictFields field(json);
  field("fireworkLaunchDelay", block.fireworkLaunchDelay);
  field("fireworkLaunchDuration", block.fireworkLaunchDuration);
  field("doubleFireworkStartDelay", block.doubleFireworkStartDelay);
  field("forwardFireworkPosOffset", block.forwardFireworkPosOffset);
  field("backwardFireworkPosOffset", block.backwardFireworkPosOffset);
  field.RejectOthers();
}

static void Transfer(JsonFields& json, TripleFireworkExplosionParams& block) {
  StrictFields field(json);
  // The table decides how many missiles there are, as the list has no fixed length here.
  field("missiles", block.missiles);
  field("homingFireworkStartDelay", block.homingFireworkStartDelay);
  field("homingFireworkSpawnCycleDelay", block.homingFireworkSpawnCycleDelay);
  field("fireworkLaunchDelay", block.fireworkLaunchDelay);
  field("fireworkLaunchDuration", block.fireworkLaunchDuration);
  field("explosionAreaDelay", block.explosionAreaDelay);
  field("explosionAreaDuration", block.explosionAreaDuration);
  field("animationDuration", block.animationDuration);
  field.RejectOthers();
}

static void Transfer(JsonFields& json, DiscoballExplosionParams& block) {
  StrictFields field(json);
  field("discoBallTransformDelay", block.discoBallTransformDelay);
  field("discoBallTransformDuration", block.discoBallTransformDuration);
  field("discoBallLightsDelay", block.discoBallLightsDelay);
  field("discoBallLightSpawnCycleDelay", block.discoBallLightSpawnCycleDelay);
  field("discoBallLightMoveTime", block.discoBallLightMoveTime);
  field("discoBallScaleAmount", block.discoBallScaleAmount);
  field("endParticleDelay", block.endParticleDelay);
  field("endParticleDuration", block.endParticleDuration);
  field("dropScaleAmount", block.dropScaleAmount);
  field("dropScaleDuration", block.dropScaleDuration);
  field("dropShakeAmount", block.dropShakeAmount);
  field("dropShakeDuration", block.dropShakeDuration);
  field("discoBallScaleDownDuration", block.discoBallScaleDownDuration);
  // A curve goes through the same field call as a number; the overload for its type does the rest.
  field("discoBallScaleDownCurve", block.discoBallScaleDownCurve);
  field("dropDestroyDelay", block.dropDestroyDelay);
  field.RejectOthers();
}

// Six blocks share this overload, so it accepts the keys of all six. A key that a combo leaves out
// keeps the zero or empty list from the struct, but one that belongs elsewhere is refused:
// launchAngle is valid inside an element of missiles and not beside it.
static void Transfer(JsonFields& json, FireworkComboParams& block) {
  StrictFields field(json);
  field("mergeDelay", block.mergeDelay);
  field("mergeDuration", block.mergeDuration);
  field("fusionDelay", block.fusionDelay);
  field("fusionDuration", block.fusionDuration);
  field("explosionDuration", block.explosionDuration);
  field("dropDestroyDuration", block.dropDestroyDuration);
  field("missiles", block.missiles);
  field("homingFireworkStartDelay", block.homingFireworkStartDelay);
  field("homingFireworkSpawnCycleDelay", block.homingFireworkSpawnCycleDelay);
  field("rightFireworkPosOffset", block.rightFireworkPosOffset);
  field("leftFireworkPosOffset", block.leftFireworkPosOffset);
  field("upFireworkPosOffset", block.upFireworkPosOffset);
  field("downFireworkPosOffset", block.downFireworkPosOffset);
  field("doubleFireworkStartDelay", block.doubleFireworkStartDelay);
  field("swapAnimationDuration", block.swapAnimationDuration);
  field("animationTime", block.animationTime);
  field.RejectOthers();
}

static void Transfer(JsonFields& json, DiscoPowerupExplosionParams& block) {
  StrictFields field(json);
  field("mergeDelay", block.mergeDelay);
  field("mergeDuration", block.mergeDuration);
  field("dropScaleDownDuration", block.dropScaleDownDuration);
  field("dropScaleUpDuration", block.dropScaleUpDuration);
  field("dropScaleUpDelay", block.dropScaleUpDelay);
  field("fadeDuration", block.fadeDuration);
  field("powerUpScaleCurve", block.powerUpScaleCurve);
  field("discoBallTransformDuration", block.discoBallTransformDuration);
  field("discoBallLightMoveTime", block.discoBallLightMoveTime);
  field("swapAnimationDuration", block.swapAnimationDuration);
  field("endParticleDelay", block.endParticleDelay);
  field("endParticleDuration", block.endParticleDuration);
  field("powerUpShakeDuration", block.powerUpShakeDuration);
  // The table has to use this very spelling, for the string is the key. Changing it here alone
  // would make RejectOthers refuse the table.
  field("powerUpShakeStrenght", block.powerUpShakeStrenght);
  // This member is an int, unlike the float settings of the shake around it.
  field("powerUpShakeVibrato", block.powerUpShakeVibrato);
  field("powerUpShakeRandomness", block.powerUpShakeRandomness);
  field("discoBallScaleDownDuration", block.discoBallScaleDownDuration);
  field("discoBallScaleDownCurve", block.discoBallScaleDownCurve);
  field.RejectOthers();
}

static void Transfer(JsonFields& json, DiscoballLegs& block) {
  StrictFields field(json);
  field("movePos1", block.movePos1);
  field("movePos2", block.movePos2);
  field("moveEase1", block.moveEase1);
  field("moveEase2", block.moveEase2);
  field.RejectOthers();
}

static void Transfer(JsonFields& json, DiscoDiscoExplosionParams& block) {
  StrictFields field(json);
  field("startDelay", block.startDelay);
  // Each direction is a nested block with its own two positions and two curves, checked by the
  // DiscoballLegs overload. The movement times below exist once, for all four directions.
  field("right", block.right);
  field("left", block.left);
  field("up", block.up);
  field("down", block.down);
  field("movementTime1", block.movementTime1);
  field("movementTime2", block.movementTime2);
  field("discoBallDestroyDelay", block.discoBallDestroyDelay);
  // As with the shake strength above, the spelling is part of the table's format.
  field("dropsDestoryDelay", block.dropsDestoryDelay);
  field("extraReturnTime", block.extraReturnTime);
  field("shockWaveParticleDelay", block.shockWaveParticleDelay);
  field("blackFadeDelay", block.blackFadeDelay);
  field("blackFadeDuration", block.blackFadeDuration);
  field("blackFadeCurve", block.blackFadeCurve);
  field.RejectOthers();
}

// Unlike a field inside a block, a block itself may not be left out: Required is used for all
// fifteen, so even a combo with few settings needs its entry.
static void Transfer(JsonFields& json, AnimationParameters& all) {
  json.Record();
  json.Required("homingFirework", all.homingFirework);
  json.Required("doubleFirework", all.doubleFirework);
  json.Required("singleFireworkExplosion", all.singleFireworkExplosion);
  json.Required("horizontalFireworkExplosion", all.horizontalFireworkExplosion);
  json.Required("verticalFireworkExplosion", all.verticalFireworkExplosion);
  json.Required("tripleFireworkExplosion", all.tripleFireworkExplosion);
  json.Required("discoExplosion", all.discoExplosion);
  json.Required("singleSingleExplosion", all.singleSingleExplosion);
  json.Required("singleDoubleExplosion", all.singleDoubleExplosion);
  json.Required("singleTripleExplosion", all.singleTripleExplosion);
  json.Required("doubleDoubleExplosion", all.doubleDoubleExplosion);
  json.Required("doubleTripleExplosion", all.doubleTripleExplosion);
  json.Required("tripleTripleExplosion", all.tripleTripleExplosion);
  json.Required("discoPowerupExplosion", all.discoPowerupExplosion);
  json.Required("discoDiscoExplosion", all.discoDiscoExplosion);
}

// The name is given without folder or extension: "AnimationParameters" becomes
// "tables/AnimationParameters.json". The result is returned by value, so it does not depend on the
// text that was read.
AnimationParameters AnimationParameters::Load(Content& content, std::string_view name) {
  return FromJson<AnimationParameters>(content.Read("tables/" + std::string(name) + ".json"));
}

}  // namespace BasicMatch3
}  // namespace mv
