/*
 * Plays the game's sounds through OpenAL, which renders them into memory the caller gives instead
 * of to a sound card. open builds the device, context, filter and room reverbs; update then
 * matches one OpenAL source to each target's key, uploads clips as they are first needed, and sets
 * each source's place, muffling and playback position. mix pulls the finished stereo out. Sources,
 * buffers and effects all belong to one Impl, whose destructor gives them back, so a half-finished
 * open cleans up after itself too.
 */
#include "platform/desktop/SpatialMixer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx-presets.h>
#include <AL/efx.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <unordered_map>

namespace wendra {

namespace {
// A wooden house: each kind of room rings as its size does in wood; outside, a yard's short
// slap back from the house's walls.
EFXEAXREVERBPROPERTIES reverbOf(RoomKind kind) {
    switch (kind) {
    case RoomKind::Outdoors:
        return EFX_REVERB_PRESET_OUTDOORS_BACKYARD;
    case RoomKind::Small:
        return EFX_REVERB_PRESET_WOODEN_CUPBOARD;
    case RoomKind::Room:
        return EFX_REVERB_PRESET_WOODEN_MEDIUMROOM;
    case RoomKind::Corridor:
        return EFX_REVERB_PRESET_WOODEN_SHORTPASSAGE;
    case RoomKind::Hall:
        return EFX_REVERB_PRESET_WOODEN_HALL;
    }
    // Reached only by a value outside the kinds named above, which then rings as an ordinary room.
    return EFX_REVERB_PRESET_WOODEN_MEDIUMROOM;
}

// These functions are extensions, so they are looked up by name at run time. A lookup may give
// null, and loadEfx checks every one before using any.
template <class F> F proc(const char* name) {
    return reinterpret_cast<F>(alGetProcAddress(name));
}

// Brings a position into a looping clip's range. fmod keeps the sign of its input, hence the
// second step: for a 2 second clip, 5.25 becomes 1.25 and -0.5 becomes 1.5. An empty clip gives 0,
// as fmod by zero is not a number.
double wrapSeconds(double s, double length) {
    if (length <= 0) return 0;
    double w = std::fmod(s, length);
    return w < 0 ? w + length : w;
}
} // namespace

struct SpatialMixer::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    Features features;
    int rate = 48000;
    bool floatBuffers = false;

    LPALGENFILTERS genFilters = nullptr;
    LPALDELETEFILTERS deleteFilters = nullptr;
    LPALFILTERI filteri = nullptr;
    LPALFILTERF filterf = nullptr;
    LPALGENEFFECTS genEffects = nullptr;
    LPALDELETEEFFECTS deleteEffects = nullptr;
    LPALEFFECTI effecti = nullptr;
    LPALEFFECTF effectf = nullptr;
    LPALEFFECTFV effectfv = nullptr;
    LPALGENAUXILIARYEFFECTSLOTS genSlots = nullptr;
    LPALDELETEAUXILIARYEFFECTSLOTS deleteSlots = nullptr;
    LPALAUXILIARYEFFECTSLOTI sloti = nullptr;
    // One low-pass filter shared by all the voices; place rewrites its values before each
    // attachment. It is 0 when effects are not available.
    ALuint filter = 0;
    // Both are indexed by RoomKind. A slot of 0 means that this kind of room has no reverb, and
    // place then sends the voice nowhere.
    std::array<ALuint, kRoomKinds> effects{}, slots{};

    struct Buffer {
        ClipSamplesRef clip; // kept, so that no other clip comes to live at its address
        ALuint id = 0;
    };
    // Keyed by clip and by whether it was folded to one channel, so a stereo clip heard both
    // positioned and flat has two buffers. Entries stay until the Impl is destroyed.
    std::map<std::pair<const ClipSamples*, bool>, Buffer> buffers;

    struct Voice {
        ALuint source = 0;
        ClipSamplesRef clip;
        bool mono = false;
        // False makes follow seek to the model's place and play, whatever state the source is in;
        // update clears it whenever it stops a source to change or drop its clip.
        bool started = false;
        bool fading = false;
        // The model's position as of the last follow, before any wrapping. A smaller one next time
        // shows that a clip which does not loop was played again.
        double lastWant = 0;
    };
    std::unordered_map<std::uint64_t, Voice> voices;

    // The order matters: al calls need a current context, and OpenAL refuses to delete a buffer or
    // an effect slot that a source still uses, so the sources go first. The device can be closed
    // only once its context is gone.
    ~Impl() {
        if (context) {
            alcMakeContextCurrent(context);
            for (auto& [k, v] : voices)
                alDeleteSources(1, &v.source);
            for (auto& [k, b] : buffers)
                alDeleteBuffers(1, &b.id);
            if (features.efx) {
                for (ALuint s : slots)
                    if (s) deleteSlots(1, &s);
                for (ALuint e : effects)
                    if (e) deleteEffects(1, &e);
                if (filter) deleteFilters(1, &filter);
            }
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    // Sets up muffling and, where the device has a send for it, one reverb for each kind of room.
    // features.sends must be filled in before this runs. On an early failure features.efx stays
    // false and place leaves filters and sends alone.
    void loadEfx() {
        genFilters = proc<LPALGENFILTERS>("alGenFilters");
        deleteFilters = proc<LPALDELETEFILTERS>("alDeleteFilters");
        filteri = proc<LPALFILTERI>("alFilteri");
        filterf = proc<LPALFILTERF>("alFilterf");
        genEffects = proc<LPALGENEFFECTS>("alGenEffects");
        deleteEffects = proc<LPALDELETEEFFECTS>("alDeleteEffects");
        effecti = proc<LPALEFFECTI>("alEffecti");
        effectf = proc<LPALEFFECTF>("alEffectf");
        effectfv = proc<LPALEFFECTFV>("alEffectfv");
        genSlots = proc<LPALGENAUXILIARYEFFECTSLOTS>("alGenAuxiliaryEffectSlots");
        deleteSlots = proc<LPALDELETEAUXILIARYEFFECTSLOTS>("alDeleteAuxiliaryEffectSlots");
        sloti = proc<LPALAUXILIARYEFFECTSLOTI>("alAuxiliaryEffectSloti");
        if (!genFilters || !deleteFilters || !filteri || !filterf || !genEffects || !deleteEffects ||
            !effecti || !effectf || !effectfv || !genSlots || !deleteSlots || !sloti)
            return;
        alGetError();
        genFilters(1, &filter);
        filteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        // Without a low-pass there is nothing to muffle with, so effects are given up altogether
        // and efx is never set.
        if (alGetError() != AL_NO_ERROR) {
            if (filter) deleteFilters(1, &filter);
            filter = 0;
            return;
        }
        features.efx = true;
        if (features.sends < 1) return; // muffling without reverbs
        for (int k = 0; k < kRoomKinds; ++k) {
            genEffects(1, &effects[std::size_t(k)]);
            genSlots(1, &slots[std::size_t(k)]);
            // A room whose slot cannot be made goes without reverb while the others keep theirs.
            if (alGetError() != AL_NO_ERROR) {
                slots[std::size_t(k)] = 0;
                continue;
            }
            setReverb(effects[std::size_t(k)], reverbOf(RoomKind(k)));
            // The slot takes a copy of the effect's settings as they are now, so the reverb must
            // be filled in before it is attached.
            sloti(slots[std::size_t(k)], AL_EFFECTSLOT_EFFECT, ALint(effects[std::size_t(k)]));
            if (alGetError() != AL_NO_ERROR) slots[std::size_t(k)] = 0;
        }
    }

    void setReverb(ALuint e, const EFXEAXREVERBPROPERTIES& r) {
        // Clears any older error first: OpenAL holds an error until it is read, and a stale one
        // would look like a refusal of the richer reverb below.
        alGetError();
        effecti(e, AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
        if (alGetError() == AL_NO_ERROR) {
            effectf(e, AL_EAXREVERB_DENSITY, r.flDensity);
            effectf(e, AL_EAXREVERB_DIFFUSION, r.flDiffusion);
            effectf(e, AL_EAXREVERB_GAIN, r.flGain);
            effectf(e, AL_EAXREVERB_GAINHF, r.flGainHF);
            effectf(e, AL_EAXREVERB_GAINLF, r.flGainLF);
            effectf(e, AL_EAXREVERB_DECAY_TIME, r.flDecayTime);
            effectf(e, AL_EAXREVERB_DECAY_HFRATIO, r.flDecayHFRatio);
            effectf(e, AL_EAXREVERB_DECAY_LFRATIO, r.flDecayLFRatio);
            effectf(e, AL_EAXREVERB_REFLECTIONS_GAIN, r.flReflectionsGain);
            effectf(e, AL_EAXREVERB_REFLECTIONS_DELAY, r.flReflectionsDelay);
            effectfv(e, AL_EAXREVERB_REFLECTIONS_PAN, r.flReflectionsPan);
            effectf(e, AL_EAXREVERB_LATE_REVERB_GAIN, r.flLateReverbGain);
            effectf(e, AL_EAXREVERB_LATE_REVERB_DELAY, r.flLateReverbDelay);
            effectfv(e, AL_EAXREVERB_LATE_REVERB_PAN, r.flLateReverbPan);
            effectf(e, AL_EAXREVERB_ECHO_TIME, r.flEchoTime);
            effectf(e, AL_EAXREVERB_ECHO_DEPTH, r.flEchoDepth);
            effectf(e, AL_EAXREVERB_MODULATION_TIME, r.flModulationTime);
            effectf(e, AL_EAXREVERB_MODULATION_DEPTH, r.flModulationDepth);
            effectf(e, AL_EAXREVERB_AIR_ABSORPTION_GAINHF, r.flAirAbsorptionGainHF);
            effectf(e, AL_EAXREVERB_HFREFERENCE, r.flHFReference);
            effectf(e, AL_EAXREVERB_LFREFERENCE, r.flLFReference);
            effectf(e, AL_EAXREVERB_ROOM_ROLLOFF_FACTOR, r.flRoomRolloffFactor);
            effecti(e, AL_EAXREVERB_DECAY_HFLIMIT, r.iDecayHFLimit);
            return;
        }
        // Only the plain reverb: the same room without its echoes and panning.
        effecti(e, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
        effectf(e, AL_REVERB_DENSITY, r.flDensity);
        effectf(e, AL_REVERB_DIFFUSION, r.flDiffusion);
        effectf(e, AL_REVERB_GAIN, r.flGain);
        effectf(e, AL_REVERB_GAINHF, r.flGainHF);
        effectf(e, AL_REVERB_DECAY_TIME, r.flDecayTime);
        effectf(e, AL_REVERB_DECAY_HFRATIO, r.flDecayHFRatio);
        effectf(e, AL_REVERB_REFLECTIONS_GAIN, r.flReflectionsGain);
        effectf(e, AL_REVERB_REFLECTIONS_DELAY, r.flReflectionsDelay);
        effectf(e, AL_REVERB_LATE_REVERB_GAIN, r.flLateReverbGain);
        effectf(e, AL_REVERB_LATE_REVERB_DELAY, r.flLateReverbDelay);
        effectf(e, AL_REVERB_AIR_ABSORPTION_GAINHF, r.flAirAbsorptionGainHF);
        effectf(e, AL_REVERB_ROOM_ROLLOFF_FACTOR, r.flRoomRolloffFactor);
        effecti(e, AL_REVERB_DECAY_HFLIMIT, r.iDecayHFLimit);
    }

    // The clip as the library holds it; a positioned voice needs one channel to be placed.
    ALuint buffer(const ClipSamplesRef& clip, bool mono) {
        // The clip must not be null; update skips targets without one before it gets here.
        auto key = std::make_pair(clip.get(), mono);
        if (auto it = buffers.find(key); it != buffers.end()) return it->second.id;
        const bool fold = mono && clip->channels > 1;
        // Without folding, a clip keeps one or two channels. One with more is cut to its first two
        // below, and the rest are not heard.
        const int channels = fold ? 1 : std::clamp(clip->channels, 1, 2);
        std::vector<float> data;
        if (fold || clip->channels > 2) {
            const std::size_t frames = clip->frames();
            const int from = clip->channels;
            data.resize(frames * std::size_t(channels));
            for (std::size_t i = 0; i < frames; ++i) {
                if (channels == 1) {
                    float sum = 0;
                    for (int c = 0; c < from; ++c)
                        sum += clip->samples[i * std::size_t(from) + std::size_t(c)];
                    // The average rather than the sum, so folding cannot push a sample past its
                    // range: 0.2 and 0.6 give 0.4.
                    data[i] = sum / float(from);
                } else {
                    data[i * 2] = clip->samples[i * std::size_t(from)];
                    data[i * 2 + 1] = clip->samples[i * std::size_t(from) + 1];
                }
            }
        }
        // Data is filled only when the channels had to change; otherwise the clip's own samples
        // are uploaded without a copy in between.
        const std::vector<float>& src = data.empty() ? clip->samples : data;
        ALuint id = 0;
        alGetError();
        alGenBuffers(1, &id);
        if (floatBuffers) {
            alBufferData(id, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, src.data(),
                         ALsizei(src.size() * sizeof(float)), clip->rate);
        } else {
            std::vector<std::int16_t> pcm(src.size());
            // Clamped before scaling, since a sample beyond 1 would not fit in 16 bits: 0.5
            // becomes 16384, while 1.7 is held at 32767.
            for (std::size_t i = 0; i < src.size(); ++i)
                pcm[i] = std::int16_t(std::lround(std::clamp(src[i], -1.0f, 1.0f) * 32767));
            alBufferData(id, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                         ALsizei(pcm.size() * sizeof(std::int16_t)), clip->rate);
        }
        if (alGetError() != AL_NO_ERROR) {
            // The failure is not cached, and the 0 returned means no buffer to OpenAL, so the
            // source it is given to has nothing to play.
            alDeleteBuffers(1, &id);
            return 0;
        }
        buffers[key] = {clip, id};
        return id;
    }

    // Sets all of a voice except where it is in its clip, which is follow's part. It runs for each
    // target that has a clip, so nothing here may restart or interrupt the sound.
    void place(Voice& v, const MixEngine::Target& t) {
        const SpatialVoice& s = t.voice;
        const ALuint src = v.source;
        alSourcef(src, AL_GAIN, std::max(s.gain, 0.0f));
        // OpenAL accepts only a pitch above zero. A backward pitch of -0.5 therefore plays forward
        // at 0.5, and 0 becomes 0.05.
        alSourcef(src, AL_PITCH, std::clamp(std::fabs(t.pitch), 0.05f, 4.0f));
        if (s.positioned) {
            alSourcei(src, AL_SOURCE_RELATIVE, AL_FALSE);
            alSource3f(src, AL_POSITION, s.position.x, s.position.y, s.position.z);
            alSource3f(src, AL_VELOCITY, s.velocity.x, s.velocity.y, s.velocity.z);
            // With a rolloff of 1 and the distance model chosen in open, loudness is the reference
            // distance over the actual one: a reference of 2 heard from 8 away gives a quarter.
            // Past the maximum distance it falls no further.
            alSourcef(src, AL_REFERENCE_DISTANCE, s.minDistance);
            alSourcef(src, AL_MAX_DISTANCE, s.maxDistance);
            alSourcef(src, AL_ROLLOFF_FACTOR, 1);
        } else {
            // Pinned to the listener with no rolloff, so a sound without a place is neither panned
            // nor weakened by distance.
            alSourcei(src, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(src, AL_POSITION, 0, 0, 0);
            alSource3f(src, AL_VELOCITY, 0, 0, 0);
            alSourcef(src, AL_ROLLOFF_FACTOR, 0);
        }
        if (!features.efx) return;
        // A filter's values are copied into the source as it is attached, so one serves all.
        filterf(filter, AL_LOWPASS_GAIN, 1);
        filterf(filter, AL_LOWPASS_GAINHF, s.positioned ? std::clamp(s.gainHF, 0.0f, 1.0f) : 1.0f);
        alSourcei(src, AL_DIRECT_FILTER, ALint(filter));
        // The same filter goes on the reverb send below, so what a wall muffles is muffled in the
        // room's ringing as well.
        const ALuint slot = s.positioned ? slots[std::size_t(s.room)] : 0;
        alSource3i(src, AL_AUXILIARY_SEND_FILTER, slot ? ALint(slot) : AL_EFFECTSLOT_NULL, 0,
                   slot ? ALint(filter) : AL_FILTER_NULL);
    }

    // Keeps the source's playback in step with the model: starts it, pauses it, seeks when the two
    // have drifted apart, and otherwise lets it run. place must come first, so that a sound begins
    // with the right gain and position.
    void follow(Voice& v, const MixEngine::Target& t) {
        const ALuint src = v.source;
        const double length = t.clip->seconds();
        const bool looping = t.loop || t.clip->repeats;
        alSourcei(src, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
        double want = looping ? wrapSeconds(t.position, length) : t.position;
        ALint state = AL_INITIAL;
        alGetSourcei(src, AL_SOURCE_STATE, &state);
        // The model's place in a clip that does not loop only goes back when it is played again.
        const bool restarted = !looping && t.position + 1e-4 < v.lastWant;
        // Recorded before the early returns, so it also follows the model while the voice is held.
        v.lastWant = t.position;
        if (!t.audible) {
            if (state == AL_PLAYING) alSourcePause(src);
            return;
        }
        if (!looping && want >= length) return; // the recording is over before the model's clip
        // A stopped source is started again only on a replay: if the last position was 3.2 and the
        // new one is 0, the clip went back. Otherwise it has reached its end and must stay silent.
        if (!v.started || state == AL_INITIAL || (state == AL_STOPPED && restarted)) {
            alSourcef(src, AL_SEC_OFFSET, float(want));
            alSourcePlay(src);
            v.started = true;
            return;
        }
        if (state == AL_STOPPED) return; // played to its end
        ALfloat at = 0;
        alGetSourcef(src, AL_SEC_OFFSET, &at);
        double gap = std::fabs(double(at) - want);
        // Measures the shorter way round the loop. In a 10 second clip with the source at 9.95 and
        // the model at 0.05, the gap is 0.1 rather than 9.9, so crossing the seam causes no seek.
        if (looping) gap = std::min(gap, length - gap);
        if (gap > MixEngine::kResyncSeconds) alSourcef(src, AL_SEC_OFFSET, float(want));
        // Resumes after the seek above, so a held voice continues from the model's place if that
        // moved meanwhile.
        if (state == AL_PAUSED) alSourcePlay(src);
    }
};

SpatialMixer::SpatialMixer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, because unique_ptr needs the whole type to delete it.
SpatialMixer::~SpatialMixer() = default;

// Returns null with the reason in `why` when the device cannot do what the mixer needs. HRTF and
// effects are optional: lacking them only changes the features reported.
std::unique_ptr<SpatialMixer> SpatialMixer::open(const Setup& setup, std::string& why) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        why = "OpenAL has no loopback device (ALC_SOFT_loopback)";
        return nullptr;
    }
    auto loopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!loopback || !supported || !render) {
        why = "OpenAL's loopback device lacks its functions";
        return nullptr;
    }
    auto m = std::make_unique<Impl>();
    m->rate = setup.rate;
    m->render = render;
    m->device = loopback(nullptr);
    if (!m->device) {
        why = "OpenAL's loopback device could not be opened";
        return nullptr;
    }
    // Asked before the context is made, as mix relies on getting float stereo at exactly this
    // rate.
    if (!supported(m->device, setup.rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        why = "OpenAL cannot render " + std::to_string(setup.rate) + " Hz float stereo";
        return nullptr;
    }
    const bool efx = alcIsExtensionPresent(m->device, "ALC_EXT_EFX");
    const bool hrtf = alcIsExtensionPresent(m->device, "ALC_SOFT_HRTF");
    std::vector<ALCint> attrs = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,           ALC_FREQUENCY,   setup.rate};
    if (hrtf) attrs.insert(attrs.end(), {ALC_HRTF_SOFT, setup.hrtf ? ALC_TRUE : ALC_FALSE});
    // One send is enough, since each voice feeds only the reverb of its own room. This is a
    // request; the number granted is read back further down.
    if (efx) attrs.insert(attrs.end(), {ALC_MAX_AUXILIARY_SENDS, 1});
    if (alcIsExtensionPresent(m->device, "ALC_SOFT_output_limiter"))
        attrs.insert(attrs.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
    // The list is pairs of name and value, ended by a single zero.
    attrs.push_back(0);
    m->context = alcCreateContext(m->device, attrs.data());
    if (!m->context || !alcMakeContextCurrent(m->context)) {
        why = "OpenAL's context could not be made";
        return nullptr;
    }
    if (hrtf) {
        ALCint status = ALC_HRTF_DISABLED_SOFT;
        alcGetIntegerv(m->device, ALC_HRTF_STATUS_SOFT, 1, &status);
        // Taken from what the device reports, not from what was asked: the library's configuration
        // can refuse HRTF or force it on.
        m->features.hrtf = status == ALC_HRTF_ENABLED_SOFT || status == ALC_HRTF_REQUIRED_SOFT;
        switch (status) {
        case ALC_HRTF_ENABLED_SOFT:
        case ALC_HRTF_REQUIRED_SOFT: {
            const ALCchar* name = alcGetString(m->device, ALC_HRTF_SPECIFIER_SOFT);
            m->features.hrtfStatus = std::string("on (") + (name ? name : "unnamed") + ")";
            break;
        }
        case ALC_HRTF_DENIED_SOFT:
            m->features.hrtfStatus = "denied by the library's configuration";
            break;
        case ALC_HRTF_UNSUPPORTED_FORMAT_SOFT:
            m->features.hrtfStatus = "no data set for this rate";
            break;
        default:
            m->features.hrtfStatus = setup.hrtf ? "not available" : "off";
            break;
        }
    } else {
        m->features.hrtfStatus = "not in this OpenAL";
    }
    if (efx) {
        ALCint sends = 0;
        alcGetIntegerv(m->device, ALC_MAX_AUXILIARY_SENDS, 1, &sends);
        m->features.sends = sends;
        m->loadEfx();
    }
    m->floatBuffers = alIsExtensionPresent("AL_EXT_FLOAT32");
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    // The listener stays at the origin, facing -z with +y up, and is not moved again, so the
    // positions of voices are heard as offsets from the listener's head.
    alListener3f(AL_POSITION, 0, 0, 0);
    alListener3f(AL_VELOCITY, 0, 0, 0);
    const ALfloat orientation[6] = {0, 0, -1, 0, 1, 0};
    alListenerfv(AL_ORIENTATION, orientation);
    // A sound straight ahead is shared between the ears at equal power, 3 dB down in each; the
    // game's levels were set on a mixer that gives it whole to both, and the limiter keeps the
    // peaks this brings in.
    alListenerf(AL_GAIN, 1.41421356f);
    return std::unique_ptr<SpatialMixer>(new SpatialMixer(std::move(m)));
}

// Marks every voice as gone, clears the mark on those the targets still name, then retires the
// rest. A key missing for one frame and back in the next keeps its source, and place restores its
// gain.
void SpatialMixer::update(const std::vector<MixEngine::Target>& targets) {
    Impl& m = *impl_;
    // The al calls act on whichever context is current, so this one is selected before any of
    // them.
    alcMakeContextCurrent(m.context);
    for (auto& [k, v] : m.voices)
        v.fading = true;
    for (const MixEngine::Target& t : targets) {
        auto it = m.voices.find(t.key);
        if (it == m.voices.end()) {
            Impl::Voice v;
            alGetError();
            alGenSources(1, &v.source);
            if (alGetError() != AL_NO_ERROR) continue; // out of voices: this one is not heard
            it = m.voices.emplace(t.key, v).first;
        }
        Impl::Voice& v = it->second;
        v.fading = false;
        // A voice whose clip is not ready keeps its source. Because started is cleared, it joins
        // at the model's place once the clip arrives, not at the beginning.
        if (!t.clip) {
            alSourceStop(v.source);
            v.started = false;
            continue;
        }
        const bool mono = t.voice.positioned && t.clip->channels > 1;
        if (v.clip != t.clip || v.mono != mono) {
            // OpenAL does not let the buffer of a playing or paused source be changed, so the
            // source is stopped first.
            alSourceStop(v.source);
            alSourcei(v.source, AL_BUFFER, ALint(m.buffer(t.clip, mono)));
            v.clip = t.clip;
            v.mono = mono;
            v.started = false;
        }
        m.place(v, t);
        m.follow(v, t);
    }
    // What the game no longer plays is turned down now and stopped at the next frame, so that
    // the library's gain ramp, not a cut, ends it.
    for (auto it = m.voices.begin(); it != m.voices.end();) {
        Impl::Voice& v = it->second;
        if (!v.fading) {
            ++it;
            continue;
        }
        // The source's own gain tells the two steps apart: above 0 it is turned down and kept for
        // one more update, at 0 it is deleted. A voice that was already silent goes at once.
        ALfloat gain = 0;
        alGetSourcef(v.source, AL_GAIN, &gain);
        if (gain > 0) {
            alSourcef(v.source, AL_GAIN, 0);
            ++it;
            continue;
        }
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
        it = m.voices.erase(it);
    }
}

// Writes `frames` stereo pairs, so `out` needs room for twice that many floats. The device is
// passed explicitly, so this call does not depend on which context is current.
void SpatialMixer::mix(float* out, int frames) {
    impl_->render(impl_->device, out, frames);
}

const SpatialMixer::Features& SpatialMixer::features() const {
    return impl_->features;
}
int SpatialMixer::rate() const {
    return impl_->rate;
}
// Counts silent and held voices too, and those turned down but not yet deleted.
std::size_t SpatialMixer::voiceCount() const {
    return impl_->voices.size();
}

} // namespace wendra
