-- Makes a session in the folder named on the command line. Its master bus holds a source of one impulse, a second
-- into the timeline, followed by the VST2 plug-in.

local impulse = [[
ardour { type = "dsp", name = "Impulse" }

function dsp_ioconfig () return { { audio_in = 2, audio_out = 2 } } end

function dsp_run (inputs, outputs, length)
    local offset = 48000 - Session:transport_sample ()

    for _, output in ipairs (outputs) do
        ARDOUR.DSP.memset (output, 0, length)

        if Session:transport_rolling () and offset >= 0 and offset < length then
            output:array ()[offset + 1] = 1
        end
    end
end
]]

local folder = arg[1]
local scripts = ARDOUR.user_config_directory (-1) .. "/scripts"

os.execute ("mkdir -p '" .. scripts .. "'")
assert (io.open (scripts .. "/impulse.lua", "w")):write (impulse):close ()

AudioEngine:set_backend ("None (Dummy)", "", "")
local session = assert (create_session (folder, "session", 48000))

for index, processor in ipairs { ARDOUR.LuaAPI.new_luaproc (session, "Impulse"),
                                 ARDOUR.LuaAPI.new_plugin (session, "Vyrmoth 2", ARDOUR.PluginType.LXVST, "") } do
    assert (not processor:isnil (), "Ardour could not create processor " .. index)
    assert (session:master_out ():add_processor_by_index (processor, index - 1, nil, true) == 0)
end

session:save_state ("", false, false, false, false, false)
close_session ()
