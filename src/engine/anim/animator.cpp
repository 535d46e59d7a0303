#include "engine/anim/animator.h"

#include "engine/anim/clip.h"
#include "engine/anim/node_puppet.h"
#include "engine/content/content.h"

namespace mv {
namespace {

Loop LoopOf(const Clip* state) { return state && state->loops ? Loop::Yes : Loop::No; }

}  // namespace

Animator::Animator(std::string_view clipsName) : states_(TheContent().Get<ClipSet>(clipsName)) {}

Animator::~Animator() = default;

Playback& Animator::Play(std::string_view state) {
  const Clip* clip = FindState(state);
  // The pose may switch nodes on and off, and so come back here: it goes first.
  if (IsRunning()) ShowPose(clip, 0);
  return playhead_.Set(clip, LoopOf(clip));
}

Playback& Animator::Queue(std::string_view state) {
  const Clip* clip = FindState(state);
  return playhead_.Queue(clip, LoopOf(clip));
}

void Animator::Reset() {
  playhead_.Clear();
  ShowPose(nullptr, 0);
}

std::string_view Animator::CurrentState() const { return playhead_.CurrentName(); }

void Animator::OnEnable() {
  if (const Playback* waiting = playhead_.Current()) {
    ShowPose(waiting->clip, 0);
  } else if (states_ && !states_->defaultClip.empty()) {
    // Whoever adds an animator may not have built the nodes below it yet: the pose can wait.
    const Clip* clip = states_->Find(states_->defaultClip);
    playhead_.Set(clip, LoopOf(clip));
    if (puppet_) ShowPose(clip, 0);
  }
}

void Animator::OnDisable() { playhead_.Clear(); }

void Animator::Animate() {
  if (!playhead_.Current() || playhead_.Current()->finished) return;
  const float step = Time().delta * speed;
  // A completion may switch the animator off, so it must find the last pose already there.
  if (const Playback& now = *playhead_.Current();
      now.completed && now.elapsed + ToMoments(step) >= now.end) {
    ShowPose(now.clip, now.Length());
  }
  playhead_.Advance(step);

  const Playback* current = playhead_.Current();
  if (!current) return;
  if (current->finished && current->clip && !current->clip->next.empty()) {
    Play(current->clip->next);
  } else {
    ShowPose(current->clip, current->Position());
  }
}

const Clip* Animator::FindState(std::string_view name) const {
  return states_ ? states_->Require(name) : nullptr;
}

void Animator::ShowPose(const Clip* state, float time) {
  if (!states_) return;
  if (!puppet_) puppet_ = std::make_unique<NodePuppet>(*states_, GetNode());
  puppet_->Show(state, time);
}

}  // namespace mv
