/*
 * Sets the label's text, then rebinds the animator before playing so a repeated message starts
 * afresh.
 */
#include "game/puzzle/hud/gameplay_announcement.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"

void GameplayAnnouncement::Annouce(const std::string& text) {
  if (Mess) Mess->SetText(text);
  if (!Anim || !AnnounApear) return;
  Anim->Rebind();
  Anim->Play(AnnounApear->name);
}
