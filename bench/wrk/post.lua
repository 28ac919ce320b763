-- Posts scores for the seeded names: each thread walks its own slice of names, and each lap
-- posts every name one more than its seeded score plus the laps before, so every post
-- raises a best score and is a real durable write, and scores stay spread over the board.
--   wrk -s post.lua URL -- TOKEN_FILE THREADS
package.path = package.path .. ";" .. debug.getinfo(1, "S").source:match("@?(.*/)") .. "?.lua"
local common = require("common")

setup = common.setup

function init(args)
  names, tokens, scores = common.load(args[1], id, tonumber(args[2]))
  at, lap = 0, 0
end

function request()
  at = at + 1
  if at > #names then
    at, lap = 1, lap + 1
  end
  local score = math.min(scores[at] + 1 + lap, 298)
  local body = string.format('{"name":"%s","score":%d,"token":"%s"}', names[at], score, tokens[at])
  return wrk.format("POST", "/boards/stars/scores", {["Content-Type"] = "application/json"}, body)
end

function response(status)
  common.count(status, 200)
end

function done(summary, latency)
  common.done(summary, latency, "post")
end
