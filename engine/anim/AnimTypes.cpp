/*
 * Describes the animation data and components to the type builder, field by field, and registers
 * six of the types. Each Reflect names the base first, where there is one, and then pairs a string
 * name with a member pointer. Clips, controllers and avatars build on DataAsset, the animator and
 * parent constraint on Behaviour, and the remaining types name no base.
 */
#include "engine/anim/AnimTypes.h"
#include "engine/anim/ParentConstraint.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Avatar.h"
#include "engine/anim/ParentConstraint.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/object/Behaviour.h"

namespace engine {

// Reflect belongs to the class it describes, so here and below it can take pointers to members
// that are not public.
void AnimationEvent::Reflect(TypeBuilder<AnimationEvent>& t) {
    t.Field("normalizedTime", &AnimationEvent::normalizedTime);
    t.Field("functionName", &AnimationEvent::functionName);
    t.Field("stringParameter", &AnimationEvent::stringParameter);
    t.Field("floatParameter", &AnimationEvent::floatParameter);
    t.Field("intParameter", &AnimationEvent::intParameter);
}

void AnimationClip::Reflect(TypeBuilder<AnimationClip>& t) {
    t.Base<DataAsset>();
    t.Field("length", &AnimationClip::length);
    t.Field("loop", &AnimationClip::loop);
    t.Field("events", &AnimationClip::events);
}

void AnimatorControllerParameter::Reflect(TypeBuilder<AnimatorControllerParameter>& t) {
    using P = AnimatorControllerParameter;
    t.Field("name", &P::name);
    t.Field("type", &P::type);
    // All three defaults are declared whatever the parameter's type is, so the set of fields is
    // the same for every parameter.
    t.Field("defaultFloat", &P::defaultFloat);
    t.Field("defaultInt", &P::defaultInt);
    t.Field("defaultBool", &P::defaultBool);
}

void AnimatorCondition::Reflect(TypeBuilder<AnimatorCondition>& t) {
    t.Field("mode", &AnimatorCondition::mode);
    t.Field("parameter", &AnimatorCondition::parameter);
    t.Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorStateTransition::Reflect(TypeBuilder<AnimatorStateTransition>& t) {
    using T = AnimatorStateTransition;
    t.Field("from", &T::from);
    t.Field("to", &T::to);
    t.Field("conditions", &T::conditions);
    t.Field("hasExitTime", &T::hasExitTime);
    // Declared independently of hasExitTime, so the number is kept as a field even when the flag
    // is off.
    t.Field("exitTime", &T::exitTime);
    t.Field("duration", &T::duration);
    t.Field("fixedDuration", &T::fixedDuration);
    t.Field("canTransitionToSelf", &T::canTransitionToSelf);
}

void AnimatorState::Reflect(TypeBuilder<AnimatorState>& t) {
    t.Field("name", &AnimatorState::name);
    t.Field("clip", &AnimatorState::clip);
    t.Field("speed", &AnimatorState::speed);
    t.Field("speedParameter", &AnimatorState::speedParameter);
}

void AnimatorController::Reflect(TypeBuilder<AnimatorController>& t) {
    t.Base<DataAsset>();
    t.Field("parameters", &AnimatorController::parameters);
    t.Field("states", &AnimatorController::states);
    t.Field("transitions", &AnimatorController::transitions);
    t.Field("defaultState", &AnimatorController::defaultState);
}

void HumanBone::Reflect(TypeBuilder<HumanBone>& t) {
    t.Field("humanBone", &HumanBone::humanBone);
    t.Field("boneName", &HumanBone::boneName);
}

void Avatar::Reflect(TypeBuilder<Avatar>& t) {
    t.Base<DataAsset>();
    t.Field("isHuman", &Avatar::isHuman);
    t.Field("human", &Avatar::human);
}

void ConstraintSource::Reflect(TypeBuilder<ConstraintSource>& t) {
    t.Field("sourceTransform", &ConstraintSource::sourceTransform);
    t.Field("weight", &ConstraintSource::weight);
}

void ParentConstraint::Reflect(TypeBuilder<ParentConstraint>& t) {
    t.Base<Behaviour>();
    // The string, not the member's name, is what the builder receives: here m_Active stands for
    // constraintActive. Renaming the member leaves the reflected name as it is; changing the
    // string changes it.
    t.Field("m_Active", &ParentConstraint::constraintActive);
    t.Field("m_Weight", &ParentConstraint::m_Weight);
    t.Field("m_TranslationAtRest", &ParentConstraint::translationAtRest);
    t.Field("m_RotationAtRest", &ParentConstraint::rotationAtRest);
    // The sources and their two offset lists are three separate fields, not one list of combined
    // entries.
    t.Field("m_Sources", &ParentConstraint::m_Sources);
    t.Field("m_TranslationOffsets", &ParentConstraint::m_TranslationOffsets);
    t.Field("m_RotationOffsets", &ParentConstraint::m_RotationOffsets);
}

void Animator::Reflect(TypeBuilder<Animator>& t) {
    t.Base<Behaviour>();
    t.Field("m_Avatar", &Animator::avatar);
    t.Field("m_UpdateMode", &Animator::updateMode);
    t.Field("m_ApplyRootMotion", &Animator::applyRootMotion);
    // The reflected name m_Controller is bound to the member m_ControllerField, so the two must
    // not be mixed up when either is renamed.
    t.Field("m_Controller", &Animator::m_ControllerField);
}

// Registers the asset and component types plus ConstraintSource. The other plain types, such as
// AnimationEvent and AnimatorState, have a Reflect but are not registered in this function.
void RegisterAnimTypes() {
    Register<AnimationClip>();
    Register<AnimatorController>();
    Register<Avatar>();
    Register<Animator>();
    Register<ConstraintSource>();
    Register<ParentConstraint>();
}

} // namespace engine
