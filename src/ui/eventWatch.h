// One filter over every event of the program for the rules that watch all of
// the game's windows. An event passes one test of its type, and reaches only
// the rules that watch that type: a filter of its own for each rule would
// have each of them called for every event the program handles.
#pragma once

#include <QEvent>
#include <QObject>

#include <functional>
#include <initializer_list>

// True when the rule has handled the event, which then goes no further.
using EventRule = std::function<bool(QObject* watched, QEvent* event)>;

// Runs the rule on every event of these types, in the order rules were given,
// for as long as the owner lives. Types at or beyond QEvent::User are not watched.
void WatchEvents(QObject* owner, std::initializer_list<QEvent::Type> types, EventRule rule);
