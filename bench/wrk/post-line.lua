-- Posts lines to the level boards for the seeded names, spread over the 60 levels: each
-- post is stored as pending work for the verifiers (none run during the load).
--   wrk -s post-line.lua URL -- TOKEN_FILE THREADS
package.path = package.path .. ";" .. debug.getinfo(1, "S").source:match("@?(.*/)") .. "?.lua"
local common = require("common")

setup = common.setup

local line = '{"events":[{"frame":80,"click":"TutorialCanvas/TutorialPopUp/Card/CloseButton"},' ..
  '{"frame":200,"drag":{"from":[-2,0],"to":[2,0],"frames":60}},{"frame":1802,"type":""}]}'

function init(args)
  names, tokens = common.load(args[1], id, tonumber(args[2]))
  at = 0
end

function request()
  at = at + 1
  if at > #names then at = 1 end
  local body = string.format('{"name":"%s","token":"%s","seed":%d,"moves":1,"line":%s}', names[at], tokens[at],
    at, line)
  return wrk.format("POST", "/levels/" .. (at % 60 + 1) .. "/entries", {["Content-Type"] = "application/json"}, body)
end

function response(status)
  common.count(status, 202)
end

function done(summary, latency)
  common.done(summary, latency, "post-line")
end
