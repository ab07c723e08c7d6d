// The base of the test classes that drive the game: each test function finds
// the game as its class asks for, and must leave no scripted answer behind.
#pragma once

#include <QObject>

class GameTest : public QObject {
    Q_OBJECT
protected:
    // How each test function finds the game.
    enum class From {
        ProgramStart, // as the program starts, before its first game
        RunningGame,  // a new game of "Вася" at the first level, its clock running
        StoppedGame,  // the same game with its clock stopped (startStoppedGame)
    };
    // Whether each test function must use up the draws it queued as well.
    enum class Draws { Any, UsedUp };

    explicit GameTest(From start, Draws draws = Draws::Any) : m_start(start), m_draws(draws) {}

    // What a class adds once the game has been set up, and takes away before
    // the checks that every test function has to pass.
    virtual void setUp() {}
    virtual void tearDown() {}

private slots:
    // Qt Test calls these by name on the test object, and its meta-object
    // finds them here for every class that declares no init() or cleanup()
    // of its own.
    void init();
    void cleanup();

private:
    From m_start;
    Draws m_draws;
};
