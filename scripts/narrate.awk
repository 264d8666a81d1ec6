# Turns what scripts/headless.wsim prints into what a player would read: the events with the
# game time they happened at, the values it asks for as what they mean. Anything it does not
# know passes through as it is.
function at(line) { return sprintf("%7.1f s  ", substr(line, 3, index(line, " ") - 3)) }
function now_at() { return sprintf("%7.1f s  ", now) }
function said(line) { sub(/^[^"]*"/, "", line); sub(/"$/, "", line); return line }
/^t=[0-9.]+ scene Splash$/       { print at($0) "The studio's logo."; next }
/^t=[0-9.]+ scene Menu$/         { print at($0) "The main menu: consent given, Play, Normal, Continue."; next }
/^t=[0-9.]+ scene Scene$/        { print at($0) "Into the house. Black; you lie in bed."; next }
/Label\.Text\.text = /           { print "           ~ " said($0) " ~"; next }
/^@EnemyAIWendra\.enabled = true/ { print "           You are up. Somewhere in the house Wendra wakes."; next }
/^Player\.Transform\.position = /  { print "           You creep downstairs into the dining room, and wait."; next }
/^World\.time = /                { now = $3; next }
/^@EnemyAIWendra\.seePlayer = true$/  { print now_at() "She has seen you."; next }
/^@EnemyAIWendra\.huntPlayer = true$/ { print now_at() "She hunts you, and comes at a run."; next }
/ sound WendraParent\/animationHolder wendra-step/ { if (!heard++) print at($0) "Her steps, somewhere in the house."; next }
/ oneshot capture-sting /        { print at($0) "Wendra has you."; next }
/ PlayerDie$/                    { print at($0) "You go down."; next }
/blackScreenTexture\.alpha = 1$/ { print "           Black. The night passes; you are back in bed."; next }
/ ad interstitial$/               { print at($0) "An advert between the days."; next }
/animationHolder idle$/         { print at($0) "Wendra stands still."; next }
/animationHolder Walk$/         { print at($0) "Wendra walks her round."; next }
/animationHolder Look$/         { print at($0) "Wendra stops and looks about."; next }
/animationHolder Hit$/          { print at($0) "Wendra strikes."; next }
/ PlayerInBed2$/                 { print at($0) "You sit up with a start and get out of bed."; next }
/forwardSpeed = 5$/              { print "           You can walk again."; next }
{ print }
