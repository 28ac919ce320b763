-- Lists the board (top 100 and the caller's own place) for random seeded names.
--   wrk -s list.lua URL -- TOKEN_FILE THREADS
package.path = package.path .. ";" .. debug.getinfo(1, "S").source:match("@?(.*/)") .. "?.lua"
local common = require("common")

setup = common.setup

function init(args)
  names = common.load(args[1], id, tonumber(args[2]))
  math.randomseed(id + 1)
end

function request()
  return wrk.format("GET", "/boards/stars/entries?name=" .. names[math.random(#names)])
end

function response(status)
  common.count(status, 200)
end

function done(summary, latency)
  common.done(summary, latency, "list")
end
